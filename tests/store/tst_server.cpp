// Against a real, throwaway PostgreSQL server: scripts/test runs the suite
// under pg_virtualenv, which sets PGHOST, PGPORT, PGUSER and PGPASSWORD.
#include "changelist.h"
#include "changerecord.h"
#include "database.h"
#include "databasesetup.h"
#include "dbtool.h"
#include "doorunits.h"
#include "doorunitstate.h"
#include "keeper.h"
#include "lazylibrary.h"
#include "location.h"
#include "logingate.h"
#include "operatoradder.h"
#include "operatorview.h"
#include "pinhash.h"
#include "recordcursor.h"
#include "roomimport.h"
#include "roomlistdocument.h"
#include "schema.h"
#include "server.h"
#include "serverannouncements.h"
#include "serversetup.h"
#include "testdatabase.h"
#include "transferlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <barrier>

namespace {

// The building and login the test works on now.
server::Place& current()
{
    static server::Place place;
    return place;
}

void use(const server::Place& place)
{
    current() = place;
}

store::Location here()
{
    return store::Location::building(current());
}

store::Database roomPath()
{
    return here().database(schema::kDirectoryFile);
}

// psql's view of the server: another program, on a connection of its own.
QVariant ask(const QString& sql, const QVariantList& values = {})
{
    const QString name = database::uniqueConnectionName(QStringLiteral("test-other"));
    QVariant answer;
    {
        if (database::connect(roomPath(), name, database::Access::AsFound).isValid())
            return answer;
        QSqlQuery q(QSqlDatabase::database(name, false));
        if (database::execute(q, sql, values) && q.next())
            answer = q.value(0);
    }
    database::close(name);
    return answer;
}

int runDb(const QStringList& arguments, QString* output = nullptr)
{
    QString in;
    QString out;
    QString err;
    QTextStream inStream(&in);
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    dbtool::Console console{inStream, outStream, errStream, false, [](bool) {}};
    const int status = dbtool::run(arguments, console, dbtool::writeRoomListPdf);
    if (output)
        *output = out + err;
    return status;
}

} // namespace

class TestServer : public QObject
{
    Q_OBJECT

    QString m_connection = QStringLiteral("postgresql://");
    QString m_building;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("PGHOST") && qEnvironmentVariableIsEmpty("PGSERVICE"))
            QSKIP("No PostgreSQL server: scripts/test runs this under pg_virtualenv.");
        // A building name that tries to leave its quoting.
        const QString building = QStringLiteral("Test \"x\"; DROP SCHEMA quorvane; -- %1")
                                     .arg(QCoreApplication::applicationPid());
        m_building = building;
        const Expected<server::Place> place = server::parse(m_connection, building);
        QVERIFY2(place, qPrintable(place.error()));
        use(*place);
        const auto prepared = serversetup::prepare(here(), databasesetup::Operator{"boss", "1234"});
        QVERIFY2(prepared, qPrintable(prepared.error()));
        QVERIFY(prepared->madeBuilding);
        QCOMPARE(ask("SELECT count(*) FROM pg_namespace WHERE nspname = ?", {building}).toInt(), 1);
        QVERIFY(ask("SELECT to_regclass('quorvane.user_pin') IS NOT NULL").toBool());
    }

    // Values that try to escape their quoting come back as they went in, and
    // the operators table holds no PIN as typed.
    void valuesAndPins()
    {
        const QList<RoomRecord> rooms{{"101", "5551234", "'; DELETE", "\\\"x"},
                                      {"102", "", "", ""},
                                      {"103", "a\tb", "c\nd\re", "张三\\N"}};
        QVERIFY(roomimport::write(roomPath(), rooms, true, nullptr));
        QList<RoomRecord> back;
        QVERIFY(roomimport::readDirectory(roomPath(), back));
        QCOMPARE(back, rooms);
        QCOMPARE(back[0].TEL2, QStringLiteral("'; DELETE"));
        QCOMPARE(back[0].TEL3, QStringLiteral("\\\"x"));

        QCOMPARE(ask("SELECT count(*) FROM quorvane.user_pin WHERE password = '1234'").toInt(), 0);
        OperatorView view(here());
        QVERIFY(view.openIn());
        LoginGate gate(view);
        QVERIFY(gate.lookUp(QStringLiteral("boss")));
        QVERIFY(gate.acceptsPin(QStringLiteral("1234")));
        QVERIFY(!gate.acceptsPin(QStringLiteral("123")));
        QVERIFY(!gate.acceptsPin(view.field(OperatorView::kPassword)));
        // The view shows no digest, only what tells a changed PIN.
        QVERIFY(!pinhash::isDigest(view.field(OperatorView::kPassword)));
        QVERIFY(!view.field(OperatorView::kPassword).isEmpty());
        QCOMPARE(view.shownPin(), QString());
        QCOMPARE(ask("SELECT count(*) FROM quorvane.pin_failure WHERE \"user\" = 'boss'").toInt(),
                 2);
        QVERIFY(gate.acceptsPin(QStringLiteral("1234")));
        QCOMPARE(ask("SELECT count(*) FROM quorvane.pin_failure WHERE \"user\" = 'boss'").toInt(),
                 0);

        // Add User on a server stores a digest too, and the new operator logs in.
        OperatorAdder adder(view);
        QVERIFY(adder.begin());
        QVERIFY(adder.save(QStringLiteral("clerk2"), QStringLiteral("9999")));
        QCOMPARE(ask("SELECT count(*) FROM quorvane.user_pin WHERE password = '9999'").toInt(), 0);
        QVERIFY(gate.lookUp(QStringLiteral("clerk2")));
        QVERIFY(gate.acceptsPin(QStringLiteral("9999")));
        // Edit User gives a new PIN through the same view; the old one no longer logs in.
        QVERIFY(view.setField(OperatorView::kPassword, QStringLiteral("8888")));
        QVERIFY(view.updateBatch());
        QVERIFY(gate.lookUp(QStringLiteral("clerk2")));
        QVERIFY(!gate.acceptsPin(QStringLiteral("9999")));
        QVERIFY(gate.acceptsPin(QStringLiteral("8888")));
        QVERIFY(view.deleteCurrent());
        QCOMPARE(ask("SELECT count(*) FROM quorvane.user_pin WHERE \"user\" = 'clerk2'").toInt(),
                 0);
        // A PIN as typed is never stored, whoever writes the view.
        QVERIFY(!ask("UPDATE quorvane.operators SET password = '1111' WHERE \"user\" = 'clerk2' "
                     "RETURNING id")
                     .isValid());

        // A login role of its own, given nothing: it logs in, and reads no digest.
        const server::Place owner = current();
        ask("DROP ROLE IF EXISTS quorvane_clerk");
        ask("CREATE ROLE quorvane_clerk LOGIN PASSWORD 'clerk-pw'");
        use(*server::parse(m_connection + "?user=quorvane_clerk&password=clerk-pw",
                           owner.building));
        QString denied;
        bool right = false;
        bool wrong = true;
        {
            OperatorView clerks(here());
            const Outcome opened = clerks.openIn();
            LoginGate clerkGate(clerks);
            right = opened && clerkGate.lookUp("boss") && clerkGate.acceptsPin("1234");
            wrong = clerkGate.acceptsPin("4321");
            const QString name = database::uniqueConnectionName("test-clerk");
            if (!database::connect(roomPath(), name, database::Access::AsFound).isValid()) {
                QSqlQuery digests(QSqlDatabase::database(name, false));
                if (!digests.exec("SELECT password FROM quorvane.user_pin"))
                    denied = digests.lastError().nativeErrorCode();
            }
            database::close(name);
        }
        use(owner);
        ask("DROP ROLE quorvane_clerk");
        QVERIFY(right);
        QVERIFY(!wrong);
        QCOMPARE(denied, QStringLiteral("42501"));
    }

    // A server that cannot be reached is named, without its password.
    void unreachable()
    {
        QString said;
        QCOMPARE(runDb({"check", "--database",
                        "postgresql://someone:s3cret-pw@127.0.0.1:9/nodb?connect_timeout=2",
                        "--building", "Main"},
                       &said),
                 1);
        use(*server::parse(m_connection, m_building));
        QVERIFY2(said.contains("127.0.0.1:9/nodb") && said.contains("cannot be reached"),
                 qPrintable(said));
        QVERIFY2(!said.contains("s3cret-pw"), qPrintable(said));

        // The settings file's server is the companion's too, after the
        // command line and the environment.
        QTemporaryDir home;
        QSettings settings(home.filePath("Quorvane/Quorvane.conf"), QSettings::IniFormat);
        settings.setValue("Database/QUORVANE_DATABASE", m_connection);
        settings.setValue("Database/QUORVANE_BUILDING", m_building);
        settings.sync();
        for (const bool folderNamed : {false, true}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"QUORVANE_DATABASE", "QUORVANE_BUILDING", "QUORVANE_DATA"})
                env.remove(name);
            env.insert("XDG_CONFIG_HOME", home.path());
            env.insert("XDG_DATA_HOME", home.path());
            if (folderNamed)
                env.insert("QUORVANE_DATA", home.path());
            QProcess companion;
            companion.setProcessEnvironment(env);
            companion.setProcessChannelMode(QProcess::MergedChannels);
            companion.start(QStringLiteral(QUORVANE_DB_EXECUTABLE), {"check"});
            QVERIFY(companion.waitForFinished());
            said = QString::fromUtf8(companion.readAll());
            QCOMPARE(said.contains(m_building), !folderNamed);
        }
    }

    // The client library is loaded when a building first needs it; one that
    // cannot be, or lacks a function, is named with the package to install.
    void clientLibraryLoadedWhenNeeded()
    {
        struct Absent
        {
            void (*f)() = nullptr;
        };
        const Expected<const Absent*> absent = lazylibrary::table<Absent>(
            "quorvane-absent", 1, "quorvane-absent1", [](QLibrary& library, Absent& t, QString& m) {
                lazylibrary::resolveInto(library, "f", t.f, m);
            });
        QVERIFY(!absent);
        QVERIFY2(absent.error().contains("cannot be loaded") &&
                     absent.error().endsWith("Install the package quorvane-absent1."),
                 qPrintable(absent.error()));

        struct Older
        {
            const char* (*version)() = nullptr;
            void (*later)() = nullptr;
        };
        const Expected<const Older*> older = lazylibrary::table<Older>(
            "sqlite3", 0, "libsqlite3-0", [](QLibrary& library, Older& t, QString& m) {
                lazylibrary::resolveInto(library, "sqlite3_libversion", t.version, m);
                lazylibrary::resolveInto(library, "sqlite3_from_the_future", t.later, m);
            });
        QVERIFY(!older);
        QVERIFY2(older.error().contains("has no sqlite3_from_the_future: it is older than this "
                                        "program needs. Update the package libsqlite3-0."),
                 qPrintable(older.error()));
    }

    // Connections written wrong: each is told by the setting at fault, and
    // its password shows in nothing the companion or the program prints.
    void connectionForms_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("told");
        QTest::newRow("missing ]") << "postgresql://alice:S3cretPW@[::1/postgres"
                                   << "cannot be read: check its form";
        QTest::newRow("bad %-escape") << "postgresql://alice:S3cretPW@localhost/db%zz"
                                      << "cannot be read: check its form";
        QTest::newRow("unclosed quote") << "host=localhost password='S3cretPW"
                                        << "cannot be read: check its form";
        QTest::newRow("URI inside dbname=") << "dbname=postgresql://alice:S3cretPW@localhost/x"
                                            << "dbname holds a whole connection";
        QTest::newRow("port=abc") << "host=localhost port=abc password=S3cretPW"
                                  << "port must be a number from 1 to 65535";
        QTest::newRow("port 99999") << "postgresql://alice:S3cretPW@localhost:99999/x"
                                    << "port must be a number from 1 to 65535";
        QTest::newRow("connect_timeout") << "host=localhost connect_timeout=soon password=S3cretPW"
                                         << "connect_timeout must be a whole number";
        QTest::newRow("sslmode") << "sslmode=always password=S3cretPW"
                                 << "sslmode must be";
        // The test server offers no SSL over TCP, or none a client could check.
        QTest::newRow("SSL the server cannot meet")
            << QStringLiteral("host=%1 sslmode=verify-full sslrootcert=/nonexistent "
                              "password=S3cretPW")
                   .arg(qEnvironmentVariable("PGHOST", "localhost"))
            << "answers, but not with the SSL the connection asks for (sslmode=verify-full)";
        // Told by the server's SQLSTATE (28P01, 3D000), whatever language it words them in.
        QTest::newRow("wrong password")
            << QStringLiteral("host=%1 password=S3cretPW").arg(qEnvironmentVariable("PGHOST"))
            << "refused the connection";
        QTest::newRow("no such database")
            << QStringLiteral("host=%1 dbname=nowhere").arg(qEnvironmentVariable("PGHOST"))
            << "refused the connection";
    }
    void connectionForms()
    {
        QFETCH(QString, connection);
        QFETCH(QString, told);
        const server::Place owner = current();
        QString said;
        // A connection that cannot be read is a usage error; one the server refuses is not.
        QCOMPARE(runDb({"check", "--database", connection, "--building", "Main"}, &said),
                 told.startsWith("answers") || told.startsWith("refused") ? 1
                                                                          : int(dbtool::kUsage));
        use(owner);
        QVERIFY2(said.contains(told), qPrintable(said));
        QVERIFY2(!said.contains("S3cretPW"), qPrintable(said));
        QProcess program;
        program.start(QStringLiteral(QUORVANE_EXECUTABLE),
                      {"--check-data", "--database", connection, "--building", "Main"});
        QVERIFY(program.waitForFinished(60000));
        const QString printed =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QVERIFY(program.exitCode() != 0);
        QVERIFY2(printed.contains(told), qPrintable(printed));
        QVERIFY2(!printed.contains("S3cretPW"), qPrintable(printed));
    }

    // The program's check of a building not prepared yet says what a start
    // would offer, not that a folder named by the building's words is missing.
    void checkUnprepared()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(QUORVANE_EXECUTABLE),
                      {"--check-data", "--database", m_connection, "--building", "Not yet"});
        QVERIFY(program.waitForFinished(60000));
        const QString printed = QString::fromUtf8(program.readAll());
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(printed.contains("The building is not prepared"), qPrintable(printed));
        QVERIFY2(!printed.contains("data folder"), qPrintable(printed));
    }

    // Building names that once reached the server as SQL, broke the LISTEN,
    // or were cut by it: each is prepared or refused by init whole, and one
    // prepared hears another PC's change with nothing else touched.
    void buildingNames_data()
    {
        QTest::addColumn<QString>("building");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("leaves its quoting") << "x;DELETE FROM \"Main\".\"Room_tel\";--\"" << true;
        QTest::newRow("a dot") << "Main St. 1" << true;
        QTest::newRow("Chinese") << "北楼" << true;
        QTest::newRow("21 Chinese characters") << QString(21, QChar(0x697C)) << true;
        QTest::newRow("22 Chinese characters") << QString(22, QChar(0x697C)) << false;
        QTest::newRow("64 letters") << QString(64, QLatin1Char('b')) << false;
    }
    void buildingNames()
    {
        QFETCH(QString, building);
        QFETCH(bool, accepted);
        const server::Place owner = current();
        QString said;
        QCOMPARE(runDb({"init", "--database", m_connection, "--building", "Main"}, &said), 0);
        ask("DELETE FROM \"Main\".\"Room_tel\"");
        ask("INSERT INTO \"Main\".\"Room_tel\" (\"Room\") VALUES ('1'), ('2')");
        const int status =
            runDb({"init", "--database", m_connection, "--building", building}, &said);
        if (!accepted) {
            use(owner);
            QCOMPARE(status, int(dbtool::kUsage));
            QVERIFY2(said.contains("at most 63 bytes: at most 21 Chinese characters or 63 "
                                   "letters"),
                     qPrintable(said));
            QCOMPARE(ask("SELECT count(*) FROM pg_namespace WHERE nspname LIKE ?",
                         {building.left(20) + '%'})
                         .toInt(),
                     0);
            return;
        }
        QVERIFY2(status == 0, qPrintable(said));
        QVERIFY2(!said.contains("NOTICE"), qPrintable(said));
        use(*server::parse(m_connection, building));
        {
            RecordCursor cursor(schema::directoryTable());
            QVERIFY(cursor.open(roomPath()));
            ServerAnnouncements heard(here());
            QSignalSpy told(&heard, &ServerAnnouncements::changed);
            QCOMPARE(heard.offReason(), QString());
            ask("INSERT INTO \"Room_tel\" (\"Room\") VALUES ('301')");
            QTRY_COMPARE_WITH_TIMEOUT(cursor.rowCount(), 1, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 5000);
            QCOMPARE(told.first().first().toString(), QStringLiteral("Room_tel"));
            // Another building's change is not this one's.
            told.clear();
            ask("UPDATE \"Main\".\"Room_tel\" SET \"TEL1\" = '1' WHERE \"Room\" = '1'");
            ask("INSERT INTO \"Room_tel\" (\"Room\") VALUES ('302')");
            QTRY_COMPARE_WITH_TIMEOUT(cursor.rowCount(), 2, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 5000);
        }
        ask(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(database::quotedIdentifier(building)));
        use(owner);
        QCOMPARE(ask("SELECT count(*) FROM \"Main\".\"Room_tel\"").toInt(), 2);
    }

    // A building whose triggers announce the way an older Quorvane did: its
    // windows say live updates are off and why, until the program opening it
    // renews the announcements.
    void olderAnnouncements()
    {
        ask("CREATE OR REPLACE FUNCTION quorvane.announce_change() RETURNS trigger LANGUAGE "
            "plpgsql AS $$ BEGIN PERFORM pg_notify('quorvane_' || TG_TABLE_SCHEMA, TG_TABLE_NAME); "
            "RETURN NULL; END $$");
        {
            ServerAnnouncements heard(here());
            QVERIFY2(heard.offReason().contains("older Quorvane"), qPrintable(heard.offReason()));
        }
        QVERIFY(serversetup::renew(here()));
        ServerAnnouncements heard(here());
        QCOMPARE(heard.offReason(), QString());
    }

    // One keeper a building: a second is refused while the first holds it,
    // named once the first's plan says who it is, and the building is free
    // again once the first is gone. Another building is not held by it.
    void oneKeeper()
    {
        auto first = std::make_unique<keeper::Claim>(here());
        QVERIFY(first->take());
        const auto refusal = [] {
            keeper::Claim second(here());
            return second.take().description();
        };
        QVERIFY2(refusal().endsWith("is kept already, by a keeper on another PC."),
                 qPrintable(refusal()));
        QVERIFY(keeper::writePlan(roomPath(), {"pc-7", 4711, {}}));
        QVERIFY2(refusal().endsWith("is kept already, by process 4711 on PC pc-7."),
                 qPrintable(refusal()));
        QVERIFY(keeper::clearPlan(roomPath()));
        const server::Place owner = current();
        QCOMPARE(runDb({"init", "--database", m_connection, "--building", "Other"}), 0);
        use(*server::parse(m_connection, "Other"));
        QVERIFY(keeper::Claim(here()).take());
        use(owner);
        ask("DROP SCHEMA \"Other\" CASCADE");
        first.reset();
        QVERIFY(keeper::Claim(here()).take());
    }

    // The door units and each unit's record live in the building as in a room file.
    void doorUnits()
    {
        QVERIFY(doorunits::add(roomPath(), "East", 2));
        QVERIFY(!doorunits::add(roomPath(), "West", 2));
        TransferLog log(roomPath());
        TransferRecord sent;
        sent.started = sent.finished = QDateTime::currentDateTimeUtc();
        sent.what = TransferRecord::What::Download;
        QVERIFY(roomimport::readDirectory(roomPath(), sent.rooms));
        sent.total = sent.sent = int(sent.rooms.size());
        sent.unit = 2;
        QVERIFY(log.start(sent));
        sent.ending = TransferRecord::Ending::Complete;
        QVERIFY(log.finish(sent));
        QCOMPARE(DirectoryReport::read(roomPath(), 2)->state.kind, DoorUnitState::Kind::UpToDate);
        QCOMPARE(DirectoryReport::read(roomPath(), 1)->state.kind,
                 DoorUnitState::Kind::NeverLoaded);
        // Each record's rooms are counted while the records are read: none is lost.
        sent.unit = 1;
        QVERIFY(log.start(sent));
        QCOMPARE(log.history()->size(), 2);
        QVERIFY(doorunits::remove(roomPath(), "East"));
        QCOMPARE(log.history(0, 2)->size(), 1);
        QVERIFY(doorunits::read(roomPath(), true)->value(1).removed);
    }

    // Another PC's change reaches an open cursor by itself; a row being
    // edited keeps its values, is marked, and its write is refused.
    void changesArriveLive()
    {
        QVERIFY(roomimport::write(roomPath(), {{"101", "5551234", "", ""}, {"102", "", "", ""}},
                                  true, nullptr));
        RecordCursor mine(schema::directoryTable());
        mine.setChangeRecorder(std::make_shared<changerecord::RowRecorder>(
            changerecord::RowRecorder::Table::Rooms, changerecord::Actor::here("alice"),
            schema::directoryTable().fieldNames()));
        QVERIFY(mine.open(roomPath()));
        QCOMPARE(mine.value(1, 1), QString());
        ask("UPDATE \"Room_tel\" SET \"TEL1\" = '5559999' WHERE \"Room\" = '102'");
        QTRY_COMPARE_WITH_TIMEOUT(mine.value(1, 1), QStringLiteral("5559999"), 1000);
        // psql's change has no entry of its own: it is recorded once as another program's.
        QTRY_COMPARE_WITH_TIMEOUT(
            ask("SELECT count(*) FROM change_record WHERE what = 'changed outside Quorvane' "
                "AND subject = '102'")
                .toInt(),
            1, 1000);

        QVERIFY(mine.moveTo(0));
        QVERIFY(mine.setField(1, QStringLiteral("5550000")));
        ask("UPDATE \"Room_tel\" SET \"TEL1\" = '5551111' WHERE \"Room\" = '101'");
        QTRY_VERIFY_WITH_TIMEOUT(mine.changedElsewhere(0), 1000);
        QCOMPARE(mine.field(1), QStringLiteral("5550000"));
        QVERIFY(!mine.updateBatch());
        QVERIFY(mine.refusedAsStale());
        QCOMPARE(ask("SELECT \"TEL1\" FROM \"Room_tel\" WHERE \"Room\" = '101'").toString(),
                 QStringLiteral("5551111"));
        mine.cancelBatch();
    }

    // Two PCs writing the same room at once: exactly one wins each time.
    void conflictingWrites()
    {
        constexpr int kRounds = 1000;
        std::barrier meet(2);
        std::atomic<int> lost{0};
        std::atomic<int> wins[2] = {0, 0};
        QString finalValues[2];
        const auto pc = [&](int me) {
            RecordCursor cursor(schema::directoryTable());
            if (!cursor.open(roomPath())) {
                lost = -1000000;
                return;
            }
            for (int round = 0; round < kRounds; ++round) {
                // A failure here is counted, not returned: the others wait at the barrier.
                if (!cursor.merge() || !cursor.moveTo(1))
                    ++lost;
                meet.arrive_and_wait();
                const QString value = QStringLiteral("%1%2").arg(me).arg(round, 6, 10, QChar('0'));
                if (cursor.setField(2, value) && cursor.updateBatch()) {
                    ++wins[me];
                    finalValues[me] = value;
                } else {
                    if (!cursor.refusedAsStale())
                        ++lost;
                    cursor.cancelBatch();
                }
                meet.arrive_and_wait();
            }
        };
        std::unique_ptr<QThread> first(QThread::create(pc, 0));
        std::unique_ptr<QThread> second(QThread::create(pc, 1));
        first->start();
        second->start();
        first->wait();
        second->wait();
        QCOMPARE(lost.load(), 0);
        QCOMPARE(wins[0] + wins[1], kRounds);
        const QString stored =
            ask("SELECT \"TEL2\" FROM \"Room_tel\" WHERE \"Room\" = '102'").toString();
        QVERIFY(stored == finalValues[0] || stored == finalValues[1]);
    }

    // The connections dropped under an idle window (as a server restart
    // drops them): listening comes back by itself and what changed meanwhile
    // is read; the next write reconnects once instead of being refused.
    void connectionLost()
    {
        RecordCursor cursor(schema::directoryTable());
        QVERIFY(cursor.open(roomPath()));
        ServerAnnouncements heard(here());
        QSignalSpy told(&heard, &ServerAnnouncements::changed);
        ask("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid() "
            "AND application_name = 'quorvane' AND datname = current_database()");
        ask("UPDATE \"Room_tel\" SET \"TEL2\" = '5556666' WHERE \"Room\" = '102'");
        QTRY_COMPARE_WITH_TIMEOUT(cursor.value(1, 2), QStringLiteral("5556666"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 15000);
        // Heard again: a change made now arrives too.
        ask("UPDATE \"Room_tel\" SET \"TEL2\" = '5556667' WHERE \"Room\" = '102'");
        QTRY_COMPARE_WITH_TIMEOUT(cursor.value(1, 2), QStringLiteral("5556667"), 15000);

        // While the server lets nobody in, the window says live updates are off; once
        // it does again, they are on and what changed is read.
        const server::Place owner = current();
        const QString database = ask("SELECT current_database()").toString();
        use(*server::parse(m_connection + "/template1", owner.building));
        const QString aside = database::uniqueConnectionName("test-aside");
        QVERIFY(!database::connect(roomPath(), aside, database::Access::AsFound).isValid());
        use(owner);
        const auto allow = [&](bool allowed) {
            QSqlQuery q(QSqlDatabase::database(aside, false));
            return q.exec(
                QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS %2")
                    .arg(database::quotedIdentifier(database), allowed ? "true" : "false"));
        };
        QVERIFY(allow(false));
        QSqlQuery(QSqlDatabase::database(aside, false))
            .exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                  "application_name = 'quorvane' AND pid <> pg_backend_pid()");
        heard.check();
        const QString off = heard.offReason();
        QVERIFY(allow(true));
        database::close(aside);
        QVERIFY2(!off.isEmpty(), "no word that live updates are off");
        told.clear();
        heard.check();
        QCOMPARE(heard.offReason(), QString());
        QVERIFY(!told.isEmpty());

        ask("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid() "
            "AND application_name = 'quorvane' AND datname = current_database()");
        QVERIFY(cursor.moveTo(0));
        QVERIFY(cursor.setField(3, QStringLiteral("5557777")));
        const Outcome written = cursor.updateBatch();
        QVERIFY2(written, qPrintable(written.description()));
        QCOMPARE(ask("SELECT \"TEL3\" FROM \"Room_tel\" WHERE \"Room\" = '101'").toString(),
                 QStringLiteral("5557777"));
    }

    // A login that may only read the building: an edit is refused in the
    // operator's words, and its password shows nowhere.
    void readOnlyRole()
    {
        const server::Place owner = current();
        const QString building = database::quotedIdentifier(owner.building);
        ask("DROP ROLE IF EXISTS quorvane_reader");
        // A ';' in a password once became a space on its way to libpq.
        ask("CREATE ROLE quorvane_reader LOGIN PASSWORD 'pa;ss-s3cret'");
        ask(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO quorvane_reader").arg(building));
        ask(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO quorvane_reader")
                .arg(building));
        const Expected<server::Place> reader = server::parse(
            m_connection + QStringLiteral("?user=quorvane_reader&password=pa;ss-s3cret"),
            owner.building);
        QVERIFY(reader);
        use(*reader);
        QString refusal;
        {
            RecordCursor cursor(schema::directoryTable());
            const Outcome opened = cursor.open(roomPath());
            if (opened && cursor.moveTo(0) && cursor.setField(1, QStringLiteral("5550001")))
                refusal = cursor.updateBatch().description();
            cursor.cancelBatch();
            QVERIFY2(opened, qPrintable(opened.description()));
        }
        OperatorView operators(here());
        const Outcome noOperators = operators.openIn();
        const QString viewing = serversetup::viewOnly(here());
        use(owner);
        QVERIFY2(refusal.contains("lets this login only read"), qPrintable(refusal));
        // Every login sees who the operators are; none reads their digests.
        QVERIFY2(noOperators, qPrintable(noOperators.description()));
        QVERIFY2(viewing.startsWith("Read only: this login may read the building"),
                 qPrintable(viewing));

        // The companions' reading commands work for it; what it may not
        // read is told as a refusal, never as something to create.
        ask("CREATE SCHEMA \"No rights\"");
        ask("CREATE TABLE \"No rights\".\"Room_tel\" (id integer)");
        const QString readerUri =
            m_connection + QStringLiteral("?user=quorvane_reader&password=pa;ss-s3cret");
        struct Run
        {
            QStringList arguments;
            QString building;
            int status;
            QString says;
        };
        QTemporaryDir out;
        QFile rooms(out.filePath("in.csv"));
        QVERIFY(rooms.open(QIODevice::WriteOnly) && rooms.write("101,5551234,,\n") > 0);
        rooms.close();
        const QList<Run> runs{
            {{"check"}, owner.building, 0, "operator"},
            {{"history"}, owner.building, 0, ""},
            {{"units"}, owner.building, 0, "COM1"},
            {{"audit"}, owner.building, 0, "may not read the operators' part"},
            {{"export", out.filePath("rooms.csv")}, owner.building, 0, ""},
            {{"units"}, "No rights", 1, "may not read building \"No rights\""},
            {{"history"}, "No such", 1, "There is no building \"No such\""},
            // An import looks for the building only once its directory cannot
            // be read, and tells that before anything wrong with the file.
            {{"import", rooms.fileName()}, "No rights", 2, "may not read building \"No rights\""},
            {{"import", rooms.fileName()}, "No such", 2, "There is no building \"No such\""},
            {{"import", out.filePath("none.csv")}, "No such", 2, "There is no building"},
        };
        for (const Run& run : runs) {
            QString said;
            const int status = runDb(QStringList(run.arguments) << "--database" << readerUri
                                                                << "--building" << run.building,
                                     &said);
            use(owner);
            QVERIFY2(status == run.status && said.contains(run.says) && !said.contains(" init") &&
                         !said.contains("-1 "),
                     qPrintable(run.arguments.join(' ') + ": " + said));
        }
        QCOMPARE(ask("SELECT count(*) FROM pg_namespace WHERE nspname = 'No such'").toInt(), 0);
        ask("DROP SCHEMA \"No rights\" CASCADE");
        for (const QString& shown :
             {refusal, noOperators.description(), here().describe(), database::initCommand(here())})
            QVERIFY2(!shown.contains("s3cret"), qPrintable(shown));
        ask("DROP OWNED BY quorvane_reader");
        ask("DROP ROLE quorvane_reader");
    }

    // A data folder copied into a fresh building, all or nothing, and read back.
    void migrateFolder()
    {
        QTemporaryDir dir;
        const auto say = [](databasesetup::Channel, const QString&) {};
        QVERIFY(
            databasesetup::create(dir.path(), databasesetup::givenOperator("clerk", "5678"), say));
        const QString folderRooms = database::pathIn(dir.path(), schema::kDirectoryFile);
        QList<RoomRecord> rooms;
        for (int i = 1; i <= 997; ++i)
            rooms << RoomRecord{QString::number(i), QStringLiteral("555%1").arg(i), "", ""};
        // What COPY escapes, what a spreadsheet would take for a formula and
        // a value never given.
        rooms << RoomRecord{"1\\2", "5551", "", QString()} << RoomRecord{"\\N", "", "", ""}
              << RoomRecord{"-A", "0044", "", ""};
        QVERIFY(roomimport::write(folderRooms, rooms, true, nullptr));
        const QString target =
            QStringLiteral("Migrated %1").arg(QCoreApplication::applicationPid());
        QString said;
        QVERIFY2(runDb({"migrate", dir.path(), "--database", m_connection, "--building", target},
                       &said) == 0,
                 qPrintable(said));
        QVERIFY2(said.contains("1000 rooms"), qPrintable(said));
        // Exported from the building, the rooms read as from the folder, byte for byte.
        server::Place migrated = current();
        migrated.building = target;
        QByteArray fromFolder;
        QByteArray fromBuilding;
        QVERIFY(roomimport::exportCsv(folderRooms, fromFolder));
        QVERIFY(roomimport::exportCsv(
            store::Location::building(migrated).database(schema::kDirectoryFile), fromBuilding));
        QVERIFY(fromFolder.contains("\"1\\2\""));
        QCOMPARE(fromBuilding, fromFolder);
        // Into a building that already holds rooms: refused, nothing added.
        QCOMPARE(
            runDb({"migrate", dir.path(), "--database", m_connection, "--building", target}, &said),
            1);
        QVERIFY2(said.contains("nothing was copied"), qPrintable(said));
        QCOMPARE(ask(QStringLiteral("SELECT count(*) FROM %1.\"Room_tel\"")
                         .arg(database::quotedIdentifier(target)))
                     .toInt(),
                 1000);
        QVERIFY(pinhash::matches(
            "5678",
            ask("SELECT password FROM quorvane.user_pin WHERE \"user\" = 'clerk'").toString()));
    }

    // What a folder holds besides its rooms goes with them; what a building
    // cannot hold is refused before anything is made, and nothing is left.
    void migrateWhole_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("units, records, changes") << QString() << QString();
        QTest::newRow("a column more") << "ALTER TABLE Room_tel ADD COLUMN Name TEXT"
                                       << "has the column Name";
        QTest::newRow("a room too long")
            << "DROP TABLE Room_tel; CREATE TABLE "
               "Room_tel (id INTEGER PRIMARY KEY, Room TEXT, TEL1 TEXT, TEL2 TEXT, TEL3 TEXT); "
               "INSERT INTO Room_tel (Room) VALUES ('123456789')"
            << "room \"123456789\"";
    }
    void migrateWhole()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const auto say = [](databasesetup::Channel, const QString&) {};
        QVERIFY(
            databasesetup::create(dir.path(), databasesetup::givenOperator("clerk", "5678"), say));
        const QString folderRooms = database::pathIn(dir.path(), schema::kDirectoryFile);
        const changerecord::Actor who{"ann", "pc", "os"};
        QVERIFY(roomimport::write(folderRooms, {{"101", "5551234", "", ""}}, true, nullptr, &who));
        QVERIFY(doorunits::add(folderRooms, "East", 2));
        TransferLog log(folderRooms);
        TransferRecord sent;
        sent.started = sent.finished = QDateTime::currentDateTimeUtc();
        sent.what = TransferRecord::What::Download;
        sent.rooms = {{"101", "5551234", "", ""}};
        sent.total = sent.sent = 1;
        sent.unit = 2;
        QVERIFY(log.start(sent));
        sent.finished = QDateTime::currentDateTimeUtc();
        sent.ending = TransferRecord::Ending::Complete;
        QVERIFY(log.finish(sent));
        for (const QString& statement : change.split("; ", Qt::SkipEmptyParts))
            testdb::exec(folderRooms, statement);
        const QString target = QStringLiteral("Whole %1 %2")
                                   .arg(QTest::currentDataTag())
                                   .arg(QCoreApplication::applicationPid());
        QString said;
        const server::Place owner = current();
        const int status =
            runDb({"migrate", dir.path(), "--database", m_connection, "--building", target}, &said);
        use(owner);
        if (!refusal.isEmpty()) {
            QCOMPARE(status, 1);
            QVERIFY2(said.contains(refusal) && !said.contains("violates"), qPrintable(said));
            QCOMPARE(ask("SELECT count(*) FROM pg_namespace WHERE nspname = ?", {target}).toInt(),
                     0);
            return;
        }
        QCOMPARE(status, 0);
        use(*server::parse(m_connection, target));
        const store::Database path = roomPath();
        const auto east = DirectoryReport::read(path, 2);
        const int entries = ask("SELECT count(*) FROM change_record").toInt();
        use(owner);
        QVERIFY2(east, qPrintable(east.error()));
        QCOMPARE(east->state.kind, DoorUnitState::Kind::UpToDate);
        QVERIFY(entries >= 1);

        // A building made by init and one made by migrate are both backed up,
        // and a restore keeps the rows it replaces.
        const QString backup = dir.filePath("building.qbak");
        QCOMPARE(runDb({"backup", "--database", m_connection, "--building", target, backup}, &said),
                 0);
        // A building prepared when the rooms' columns were made in lower case
        // is read as it is and gets their names when next prepared.
        for (const QString& column : schema::directoryTable().fieldNames())
            ask(QStringLiteral("ALTER TABLE transfer_room RENAME COLUMN \"%1\" TO %1").arg(column));
        QCOMPARE(runDb({"backup", "--database", m_connection, "--building", m_building,
                        dir.filePath("init.qbak")},
                       &said),
                 0);
        QVERIFY(serversetup::prepare(here(), std::nullopt));
        QCOMPARE(ask("SELECT string_agg(column_name, ',' ORDER BY ordinal_position) FROM "
                     "information_schema.columns WHERE table_schema = current_schema() AND "
                     "table_name = 'transfer_room'")
                     .toString(),
                 QStringLiteral("transfer,position,Room,TEL1,TEL2,TEL3"));
        QCOMPARE(
            runDb({"restore", "--database", m_connection, "--building", target, backup}, &said), 0);
        const QRegularExpression kept(QStringLiteral("\"(Whole [^\"]*before-restore-[^\"]*)\""));
        const QRegularExpressionMatch found = kept.match(said);
        QVERIFY2(found.hasMatch(), qPrintable(said));
        QCOMPARE(ask(QStringLiteral("SELECT count(*) FROM %1.\"Room_tel\"")
                         .arg(database::quotedIdentifier(found.captured(1))))
                     .toInt(),
                 1);
        ask(QStringLiteral("DROP SCHEMA %1 CASCADE")
                .arg(database::quotedIdentifier(found.captured(1))));
        ask(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(database::quotedIdentifier(target)));
        use(owner);
    }

    // The change record on a server: a grid write's entry in its transaction,
    // an import's rooms, and Refresh taking neither for another program's.
    void changeRecord()
    {
        const int before = ask("SELECT count(*) FROM change_record").toInt();
        QVERIFY(roomimport::write(roomPath(), {{"101", "5551234", "", ""}, {"102", "", "", ""}},
                                  true, nullptr));
        RecordCursor mine(schema::directoryTable());
        mine.setChangeRecorder(std::make_shared<changerecord::RowRecorder>(
            changerecord::RowRecorder::Table::Rooms, changerecord::Actor{"ann", "pc", "os"},
            schema::directoryTable().fieldNames()));
        QVERIFY(mine.open(roomPath()));
        QVERIFY(mine.addNew() && mine.setField(0, "900") && mine.updateBatch());
        QVERIFY(mine.setField(1, "5") && mine.updateBatch());
        const changerecord::Actor who{"bob", "pc2", "os2"};
        QVERIFY(
            roomimport::write(roomPath(), {RoomRecord{"A901", "1", "", ""}}, false, nullptr, &who));
        QVERIFY(mine.refresh());
        QStringList listed;
        for (const char* room : {"900", "A901"}) {
            const QList<changerecord::Entry> entries =
                changelist::read(here(), {room, {}, {}, {}, {}}).value();
            for (const changerecord::Entry& e : entries)
                listed << changerecord::storedWord(e) + ' ' + e.subject + ' ' + e.who.operatorName;
        }
        QCOMPARE(listed, (QStringList{"room changed 900 ann", "room added 900 ann",
                                      "room added by import A901 bob"}));
        // Unfiltered, each import is followed by its rooms, read on the same connection.
        const QList<changerecord::Entry> all = changelist::read(here(), {}).value();
        QVERIFY(std::any_of(all.cbegin(), all.cend(), [](const changerecord::Entry& e) {
            return e.subject == "A901" && e.kind == changerecord::Kind::RoomAddedByImport;
        }));
        QCOMPARE(ask("SELECT count(*) FROM change_record").toInt(), before + 3);

        // A room changed and one added: the change waits for the record's
        // rooms to be sent. Cut short or refused, an import leaves nothing.
        QList<roomcsv::CsvRow> file(2);
        file[0].room = {"A901", "2", "", ""};
        file[1].room = {"A902", "3", "", ""};
        const auto state = [] {
            return ask("SELECT string_agg(\"Room\" || '=' || \"TEL1\", ' ' ORDER BY \"Room\") "
                       "FROM \"Room_tel\" WHERE \"Room\" LIKE 'A9%'")
                       .toString() +
                   ' ' + ask("SELECT count(*) FROM change_room").toString() + ' ' +
                   ask("SELECT count(*) FROM change_record").toString();
        };
        const QString was = state();
        roomcsv::RowsSoFar cutShort;
        cutShort.add(1);
        cutShort.end(1, false);
        QVERIFY(roomimport::write(roomPath(), file, false, nullptr, &who, {}, &cutShort));
        QVERIFY(roomimport::write(roomPath(), file, false, nullptr, &who, [] { return false; }));
        QCOMPARE(state(), was);
        QVERIFY(roomimport::write(roomPath(), file, false, nullptr, &who, [] { return true; }));
        QCOMPARE(ask("SELECT string_agg(what || ' ' || room || ' ' || old_tel1 || '>' || new_tel1, "
                     "', ' ORDER BY position) FROM change_room WHERE entry = "
                     "(SELECT max(id) FROM change_record)")
                     .toString(),
                 "room changed by import A901 1>2, room added by import A902 >3");
        QCOMPARE(state().section(' ', 0, 1), "A901=2 A902=3");
        // The printed list names the building, not a path made of its words.
        RoomListDocument list;
        QVERIFY(list.load(roomPath()));
        QCOMPARE(list.pageTexts(0, 1).mid(0, 2),
                 (QStringList{"Room list of " + here().describe(), QString()}));
    }

    void cleanupTestCase()
    {
        if (!current().building.isEmpty())
            ask(QStringLiteral("DROP SCHEMA %1 CASCADE")
                    .arg(database::quotedIdentifier(current().building)));
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
