// The edit box and its commit rule: the exit event runs when the focus goes to another control
// (not for a click on a label or on the box itself, the window deactivated, a popup or a message
// box); a refused exit is reported and swallows the press that would have moved on (the focus
// still moves, with no second exit); the change event runs inside the text setter, only for new
// text.

#include "FormsTestMain.h"
#include "ModalAnswerer.h"
#include "TestInput.h"
#include "forms/ComboBox.h"
#include "forms/EditBox.h"
#include "forms/Form.h"
#include "forms/HandlerBinding.h"
#include "forms/Label.h"
#include "forms/PictureButton.h"

#include <QAbstractItemView>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

using test_input::activate;
using test_input::clickCentre;

namespace {

// A window with two edit boxes, a picture button, a label and a drop-down. The first edit box's
// exit handler is bound like a window's handler and can be made to refuse.
class ExitProbe : public forms::Form
{
public:
    ExitProbe()
    {
        resize(300, 200);
        edit1->setGeometry(10, 10, 80, 22);
        edit2->setGeometry(10, 40, 80, 22);
        button->setGeometry(10, 70, 80, 30);
        button->setText(QStringLiteral("Calc."));
        label->move(10, 110);
        label->setCaption(QStringLiteral("A label"));
        combo->setGeometry(10, 140, 120, 22);
        combo->setItems({QStringLiteral("one"), QStringLiteral("two")});
        // Only the first edit box's exit and the button's click are bound, so exits counts leaving
        // edit1 alone; an exception thrown from the handler is what the refused-exit test expects
        // to surface as one error report.
        forms::bindHandler(edit1, &forms::EditBox::exited, this, &ExitProbe::Edit1Exit);
        forms::bindHandler(button, &QAbstractButton::clicked, this, &ExitProbe::ButtonClick);
    }

    // The counter goes up before the refusal is decided, so a refused exit still counts once; the
    // message quotes the current text, e.g. text "abc" gives "'abc' is refused", which the report
    // shows with a point appended.
    void Edit1Exit(QObject *)
    {
        ++exits;
        if (refuse)
            throw std::runtime_error("'" + edit1->text().toStdString() + "' is refused");
    }
    void ButtonClick(QObject *) { ++clicks; }

    forms::EditBox *edit1 = new forms::EditBox(this);
    forms::EditBox *edit2 = new forms::EditBox(this);
    forms::PictureButton *button = new forms::PictureButton(this);
    forms::Label *label = new forms::Label(this);
    forms::ComboBox *combo = new forms::ComboBox(this);
    int exits = 0;
    int clicks = 0;
    bool refuse = false;
};

} // namespace

class FormsEditBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an action string matched in the test body with the exits expected; rows
    // expecting 0 are exactly those where the focus must stay on edit1.
    void editExitRunsWhenFocusGoesToAnotherControl_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("exits");
        QTest::newRow("Tab") << "tab" << 1;
        QTest::newRow("Shift+Tab") << "shift tab" << 1;
        // Key_Backtab sent with Shift checks that this spelling of the reverse move commits like
        // Shift+Tab does.
        QTest::newRow("Backtab key") << "backtab" << 1;
        QTest::newRow("click on the other edit box") << "click edit2" << 1;
        QTest::newRow("click on a picture button") << "click button" << 1;
        QTest::newRow("click on the drop-down") << "click combo" << 1;
        QTest::newRow("program moves the focus") << "setFocus" << 1;
        QTest::newRow("click on a label: no focus move") << "click label" << 0;
        QTest::newRow("click on the edit box itself") << "click edit1" << 0;
        QTest::newRow("window deactivated and back") << "deactivate" << 0;
        QTest::newRow("a popup opens and closes") << "popup" << 0;
        QTest::newRow("a message box opens and closes") << "message box" << 0;
    }
    void editExitRunsWhenFocusGoesToAnotherControl()
    {
        QFETCH(QString, action);
        QFETCH(int, exits);
        ExitProbe window;
        activate(window);
        // The focus starts on edit1 so every action has a control to leave; the exit counter is
        // still 0 here.
        window.edit1->setFocus();
        if (action == "tab") {
            QTest::keyClick(window.edit1, Qt::Key_Tab);
        } else if (action == "shift tab") {
            QTest::keyClick(window.edit1, Qt::Key_Tab, Qt::ShiftModifier);
        } else if (action == "backtab") {
            QTest::keyClick(window.edit1, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (action == "click edit2") {
            clickCentre(window.edit2);
        } else if (action == "click button") {
            clickCentre(window.button);
            // A permitted exit must let the press through, so the button's click handler has run
            // exactly once.
            QCOMPARE(window.clicks, 1);
        } else if (action == "click combo") {
            clickCentre(window.combo);
            // The click opens the drop-down's list; it is closed so no popup is left over the
            // window.
            window.combo->hidePopup();
        } else if (action == "setFocus") {
            window.edit2->setFocus();
        } else if (action == "click label") {
            clickCentre(window.label);
        } else if (action == "click edit1") {
            clickCentre(window.edit1);
        } else if (action == "deactivate") {
            // Another top-level window takes activation and hands it back; the window loses the
            // focus but edit1 stays its focus control, so no exit runs.
            QWidget other;
            activate(other);
            activate(window);
        } else if (action == "popup") {
            QMenu menu;
            menu.addAction(QStringLiteral("Item"));
            menu.popup(window.mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            // Waiting until the menu is the active popup makes sure the focus really left for a
            // popup before the close gives it back.
            QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
            menu.close();
            // The focus must be back on edit1 before the final check, which expects it there when
            // no exit ran.
            QTRY_COMPARE(QApplication::focusWidget(), window.edit1);
        } else if (action == "message box") {
            ModalAnswerer answerer; // closes the box, which is no error report
            QMessageBox::information(&window, QStringLiteral("Note"), QStringLiteral("Text"));
            QVERIFY(answerer.seen().isEmpty());
            // The modal box took activation, so the window is activated again before its focus is
            // read.
            activate(window);
        } else {
            QFAIL("unknown action");
        }
        // With no exit the focus must still be on edit1; with one it must have moved off it.
        QCOMPARE(window.exits, exits);
        if (exits == 0)
            QCOMPARE(QApplication::focusWidget(), window.edit1);
        else
            QVERIFY(QApplication::focusWidget() != window.edit1);
    }

    // focusAfter names a key of the controls table built in the test; going backward from the
    // first edit box wraps round to the drop-down, the last of the focusable controls.
    void refusedExitSwallowsThePressButTheFocusMovesOn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("Tab") << "tab"
                             << "edit2";
        QTest::newRow("Shift+Tab") << "shift tab"
                                   << "combo";
        QTest::newRow("click on a picture button") << "click button"
                                                   << "button";
        QTest::newRow("click on the other edit box") << "click edit2"
                                                     << "edit2";
        QTest::newRow("click on the drop-down") << "click combo"
                                                << "combo";
    }
    void refusedExitSwallowsThePressButTheFocusMovesOn()
    {
        QFETCH(QString, action);
        QFETCH(QString, focusAfter);
        ExitProbe window;
        // Refusal is switched on before the window is shown, so the very first exit throws.
        window.refuse = true;
        activate(window);
        window.edit1->setFocus();
        // This text is what the refusal quotes: "abc" becomes the reported "'abc' is refused.".
        window.edit1->setText(QStringLiteral("abc"));
        // The answerer exists before the press so it catches and closes the report the refused
        // exit raises.
        ModalAnswerer answerer;
        if (action == "tab")
            QTest::keyClick(window.edit1, Qt::Key_Tab);
        else if (action == "shift tab")
            QTest::keyClick(window.edit1, Qt::Key_Tab, Qt::ShiftModifier);
        else if (action == "click button")
            clickCentre(window.button);
        else if (action == "click edit2")
            clickCentre(window.edit2);
        else
            clickCentre(window.combo);

        QCOMPARE(window.exits, 1);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text, QStringLiteral("'abc' is refused."));
        // The swallowed press leaves no trace: the button neither clicked nor stuck down, and the
        // drop-down's list not opened.
        QCOMPARE(window.clicks, 0);
        QVERIFY(!window.button->isDown());
        QVERIFY(!window.combo->view()->isVisible());
        // The report took activation away; activating again lets the focus that moved on be read.
        activate(window);
        const QHash<QString, QWidget *> controls{
            {"edit2", window.edit2}, {"button", window.button}, {"combo", window.combo}};
        QCOMPARE(QApplication::focusWidget(), controls.value(focusAfter));
        QCOMPARE(window.exits, 1); // the move that followed the report ran no second exit

        // The refused text stays; a click on the button now goes through without a commit.
        QCOMPARE(window.edit1->text(), QStringLiteral("abc"));
        // The focus is already off edit1, so this click runs no exit and no report, and reaches
        // the button.
        clickCentre(window.button);
        QCOMPARE(window.clicks, 1);
        QCOMPARE(window.exits, 1);
        QCOMPARE(answerer.seen().size(), 1);
    }

    void editChangeRunsInsideTheSetterOnlyForNewText_data()
    {
        // The change event must run whether the box is visible or hidden and read-only, since only
        // the setter changes the text here.
        QTest::addColumn<bool>("hiddenReadOnly");
        QTest::newRow("visible") << false;
        QTest::newRow("hidden and read-only") << true;
    }
    void editChangeRunsInsideTheSetterOnlyForNewText()
    {
        QFETCH(bool, hiddenReadOnly);
        QWidget window;
        forms::EditBox edit(&window);
        // The starting text is set before the handler is connected, so "0" is never recorded.
        edit.setText(QStringLiteral("0"));
        if (hiddenReadOnly) {
            edit.setReadOnly(true);
            edit.hide();
        }
        window.show();
        QStringList seen;
        bool insideSetter = false;
        // The handler fails if it runs outside the wrapped setter call, so an emission delayed
        // until later would break the test.
        connect(&edit, &forms::EditBox::changed, &window, [&] {
            QVERIFY(insideSetter);
            seen << edit.text();
        });
        // The flag is true exactly for the length of one setText call.
        const auto setText = [&](const QString &text) {
            insideSetter = true;
            edit.setText(text);
            insideSetter = false;
        };
        // Trace: "1" is new and recorded; "1" again is the same text and runs nothing; "11" is
        // recorded; "1" differs from "11" and is recorded, giving {"1", "11", "1"}.
        setText(QStringLiteral("1"));
        setText(QStringLiteral("1"));
        setText(QStringLiteral("11"));
        setText(QStringLiteral("1"));
        QCOMPARE(seen, QStringList({"1", "11", "1"}));
    }
};

FORMS_TEST_MAIN(FormsEditBoxTest)
#include "FormsEditBoxTest.moc"
