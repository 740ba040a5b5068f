// The radio button: checking one button of a group unchecks the others before its handler runs,
// only for a new check; the group's one tab stop is its checked button (the first when none is).

#include "FormsTestMain.h"
#include "TestInput.h"
#include "forms/RadioButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using test_input::activate;
using test_input::clickCentre;

class FormsRadioButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void radioRuleOrderOfEvents()
    {
        QWidget parent;
        forms::RadioButton buttons[3] = {forms::RadioButton(&parent), forms::RadioButton(&parent),
                                         forms::RadioButton(&parent)};
        // What each button's handler sees: the checked states and tab stops of the group.
        const auto groupState = [&] {
            QString checked, tabStops;
            for (const auto &button : buttons) {
                checked += button.isChecked() ? u'1' : u'0';
                tabStops += button.focusPolicy() & Qt::TabFocus ? u'1' : u'0';
            }
            return QStringLiteral(" checked %1 tab stops %2").arg(checked, tabStops);
        };
        QStringList events;
        for (int k = 0; k < 3; ++k) {
            buttons[k].setGeometry(10 + 30 * k, 10, 20, 20);
            const QString name = QStringLiteral("r%1").arg(k + 1);
            connect(&buttons[k], &QAbstractButton::toggled, &parent, [&events, name](bool on) {
                if (!on)
                    events << name + " off";
            });
            connect(&buttons[k], &forms::RadioButton::becameChecked, &parent,
                    [&, name] { events << name + " became checked," + groupState(); });
        }
        buttons[0].setChecked(true);
        QCOMPARE(events, QStringList({"r1 became checked, checked 100 tab stops 100"}));
        events.clear();
        buttons[1].setChecked(true);
        QCOMPARE(events, QStringList({"r1 off", "r2 became checked, checked 010 tab stops 010"}));
        events.clear();
        buttons[1].setChecked(true);
        buttons[1].setChecked(false); // ignored in an exclusive group
        clickCentre(&buttons[1]);
        QCOMPARE(events, QStringList());
        QVERIFY(buttons[1].isChecked());
        clickCentre(&buttons[2]); // the user checks it
        QCOMPARE(events, QStringList({"r2 off", "r3 became checked, checked 001 tab stops 001"}));
    }

    void radioTabStopsOnlyOnTheCheckedButton_data()
    {
        QTest::addColumn<int>("checked"); // -1: none
        QTest::addColumn<int>("tabStop");
        QTest::newRow("none checked: the first") << -1 << 0;
        QTest::newRow("first checked") << 0 << 0;
        QTest::newRow("second checked") << 1 << 1;
        QTest::newRow("third checked") << 2 << 2;
    }
    void radioTabStopsOnlyOnTheCheckedButton()
    {
        QFETCH(int, checked);
        QFETCH(int, tabStop);
        QWidget window;
        QLineEdit before(&window);
        forms::RadioButton buttons[3] = {forms::RadioButton(&window), forms::RadioButton(&window),
                                         forms::RadioButton(&window)};
        QLineEdit after(&window);
        activate(window);
        buttons[0].setFocus(); // Qt's own rule moves the tab stop to the focused button
        if (checked >= 0)
            buttons[checked].setChecked(true);
        before.setFocus();
        QTest::keyClick(&before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &buttons[tabStop]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &after);
        QTest::keyClick(&after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &buttons[tabStop]);
    }
};

FORMS_TEST_MAIN(FormsRadioButtonTest)
#include "FormsRadioButtonTest.moc"
