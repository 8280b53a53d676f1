// One key for one action: the Alt letters of every window, its buttons,
// choices, captions of boxes, menu entries and Alt shortcuts. The same
// action has the same letter in every window, and no window has a letter
// twice.

#include "window_fixture.h"

#include "windows/chance_window.h"
#include "windows/correction_window.h"
#include "windows/value_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QShortcut>

using namespace brolvax;

namespace {

// An Alt letter and the action it takes, as the control names it.
struct Mnemonic {
    QChar letter;
    QString action;
};

// The letter after the "&" of a text that has one; "&&" is an ampersand.
std::optional<Mnemonic> mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return Mnemonic {text[i + 1].toUpper(), QString(text).remove(u'&')};
    }
    return std::nullopt;
}

// Every Alt letter an open window answers to.
QList<Mnemonic> mnemonicsOf(const QWidget* form)
{
    QList<Mnemonic> found;
    const auto add = [&](const QString& text) {
        if (const auto mnemonic = mnemonicOf(text))
            found.append(*mnemonic);
    };
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        add(button->text());
    // A caption's letter takes the focus to its box.
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy())
            add(label->text());
    }
    for (const QMenuBar* bar : form->findChildren<QMenuBar*>()) {
        for (const QAction* entry : bar->actions())
            add(entry->text());
    }
    for (const QShortcut* shortcut : form->findChildren<QShortcut*>()) {
        const QKeyCombination key = shortcut->key()[0];
        if (key.keyboardModifiers() == Qt::AltModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            found.append({QChar(u'A' + (key.key() - Qt::Key_A)), shortcut->whatsThis()});
    }
    return found;
}

}  // namespace

class TestMnemonics : public WindowFixture {
    Q_OBJECT

    // What each window answers to, by its title.
    QMap<QString, QList<Mnemonic>> windows;

    void read(const QString& name)
    {
        QWidget* form = topForm();
        QVERIFY2(form, qPrintable(name));
        windows[name] = mnemonicsOf(form);
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { stopProgram(); }
    void everyWindowIsRead();
    void noLetterTwiceInAWindow();
    void oneLetterForOneAction_data();
    void oneLetterForOneAction();
    void sharedActionsHaveOneLetter();
};

// Each of the six windows opened once, as the player reaches it.
void TestMnemonics::initTestCase()
{
    QVERIFY(startProgram());
    QVERIFY(createRows("28"));
    read(QStringLiteral("Brolvax"));
    QVERIFY(openStatistics());
    read(QStringLiteral("Statistik"));
    nav->closeOver();
    nav->showChance();
    read(QStringLiteral("Vinstchans"));
    nav->showValue();
    QVERIFY(nav->valueWindowForTesting().isOpen());
    windows[QStringLiteral("Värde")] = mnemonicsOf(nav->valueWindowForTesting().form());
    nav->closeOver();
    nav->showInformation();
    read(QStringLiteral("Information"));
    nav->showCorrection();
    read(QStringLiteral("Rätta"));
}

void TestMnemonics::everyWindowIsRead()
{
    QCOMPARE(windows.size(), 6);
    for (auto window = windows.cbegin(); window != windows.cend(); ++window)
        QVERIFY2(!window->isEmpty(), qPrintable(window.key()));
}

void TestMnemonics::noLetterTwiceInAWindow()
{
    for (auto window = windows.cbegin(); window != windows.cend(); ++window) {
        QMap<QChar, QString> taken;
        for (const Mnemonic& mnemonic : *window) {
            QVERIFY2(!taken.contains(mnemonic.letter),
                qPrintable(
                    QStringLiteral("%1: Alt+%2 for both \"%3\" and \"%4\"")
                        .arg(window.key(), mnemonic.letter, taken.value(mnemonic.letter), mnemonic.action)));
            taken.insert(mnemonic.letter, mnemonic.action);
        }
    }
}

// The actions of more than one window, with their agreed letters.
void TestMnemonics::oneLetterForOneAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QStringList>("where");
    QTest::newRow("Kopiera som text")
        << "Kopiera som text" << QChar(u'K') << QStringList {"Statistik", "Vinstchans", "Värde"};
    QTest::newRow("Tillbaka") << "Tillbaka" << QChar(u'T')
                              << QStringList {"Information", "Rätta", "Statistik", "Vinstchans", "Värde"};
    QTest::newRow("Klistra in procent") << "Klistra in procent" << QChar(u'P') << QStringList {"Vinstchans"};
    QTest::newRow("Jämna procent") << "Jämna procent" << QChar(u'J') << QStringList {"Vinstchans"};
    QTest::newRow("Värde") << "Värde" << QChar(u'V') << QStringList {"Vinstchans"};
    QTest::newRow("Statistik") << "Statistik" << QChar(u'S') << QStringList {"Brolvax", "Rätta"};
    QTest::newRow("Vinstchans") << "Vinstchans" << QChar(u'V') << QStringList {"Brolvax", "Rätta"};
}

void TestMnemonics::oneLetterForOneAction()
{
    QFETCH(QString, action);
    QFETCH(QChar, letter);
    QFETCH(QStringList, where);
    for (const QString& name : where) {
        const QList<Mnemonic>& window = windows.value(name);
        const auto found = std::find_if(
            window.cbegin(), window.cend(), [&](const Mnemonic& m) { return m.action == action; });
        QVERIFY2(found != window.cend(), qPrintable(name + ": no Alt key for " + action));
        QCOMPARE(found->letter, letter);
    }
}

// Whatever other action two windows share has one letter in both.
void TestMnemonics::sharedActionsHaveOneLetter()
{
    QMap<QString, QChar> letters;
    for (const QList<Mnemonic>& window : std::as_const(windows)) {
        for (const Mnemonic& mnemonic : window) {
            QVERIFY2(letters.value(mnemonic.action, mnemonic.letter) == mnemonic.letter,
                qPrintable(mnemonic.action));
            letters.insert(mnemonic.action, mnemonic.letter);
        }
    }
}

QTEST_MAIN(TestMnemonics)
#include "test_mnemonics.moc"
