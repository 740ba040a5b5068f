// The drop-down: an editable list whose item index follows the typed text after inline
// completion, whose change event runs only for the user (typing, keys, the list) and where Enter
// adds no item.

#include "FormsTestMain.h"
#include "TestInput.h"
#include "forms/ComboBox.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

using test_input::activate;

// Each test builds its own window and combo box, so nothing carries over between tests; the window
// is activated and the combo focused before any key is sent, so the typed keys reach the combo's
// editor.
class FormsComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void comboItemIndexFollowsTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("itemIndex");
        QTest::newRow("an item's whole text") << "SQ 50  t=4"
                                              << "SQ 50  t=4" << 2;
        QTest::newRow("prefix completed inline") << "REC"
                                                 << "REC 50x30  t=3" << 3;
        // "SQ 5" begins both "SQ 50  t=3" (index 1) and "SQ 50  t=4" (index 2); completion must
        // pick the lower index, 1.
        QTest::newRow("prefix of several: the first") << "SQ 5"
                                                      << "SQ 50  t=3" << 1;
        // "rec" differs from "REC 50x30  t=3" only in case, so completion must match case and
        // leave the typed text with no item (-1).
        QTest::newRow("other case: not completed") << "rec"
                                                   << "rec" << -1;
        QTest::newRow("no such item") << "XYZ"
                                      << "XYZ" << -1;
    }
    void comboItemIndexFollowsTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, itemIndex);
        QWidget window;
        forms::ComboBox combo(&window);
        combo.setItems({"SQ 40  t=3", "SQ 50  t=3", "SQ 50  t=4", "REC 50x30  t=3"});
        combo.setItemIndex(0);
        activate(window);
        combo.setFocus();
        // Clearing the editor after choosing item 0 makes the keystrokes build the text from
        // nothing.
        combo.setEditText(QString());
        QList<QPair<QString, int>> seenByHandler;
        // The handler records text and index at each change, so the last entry shows what a
        // handler sees after the final keystroke.
        connect(&combo, &forms::ComboBox::changed, &window, [&] {
            seenByHandler.append({combo.currentText(), combo.itemIndex()});
        });
        QTest::keyClicks(&combo, typed);
        QCOMPARE(combo.currentText(), text);
        QCOMPARE(combo.itemIndex(), itemIndex);
        // One change per keystroke, each seen after inline completion has done its work.
        QCOMPARE(seenByHandler.size(), typed.size());
        QCOMPARE(seenByHandler.last(), qMakePair(text, itemIndex));
    }

    void comboChangesOnlyForTheUser()
    {
        QWidget window;
        forms::ComboBox combo(&window);
        activate(window);
        combo.setFocus();
        // The spy exists before the program's own calls, so any change those calls emitted would
        // be counted and fail the next check.
        QSignalSpy changes(&combo, &forms::ComboBox::changed);
        combo.setItems({"one", "two", "three", "four"});
        combo.setItemIndex(2);
        combo.setEditText(QStringLiteral("typed by the program"));
        combo.setItemIndex(1);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(combo.itemIndex(), 1);

        // From item 1, Key_Down moves to item 2 and must give exactly one change.
        QTest::keyClick(&combo, Qt::Key_Down); // the user selects with a key
        QCOMPARE(changes.count(), 1);
        QCOMPARE(combo.itemIndex(), 2);

        combo.showPopup(); // the user selects with the mouse
        QAbstractItemView *list = combo.view();
        // The popup must be exposed before its item rectangles are valid for the click.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect fourth = list->visualRect(list->model()->index(3, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fourth.center());
        // QTRY_COMPARE keeps processing events until the count reaches 2 or it times out, since
        // the list's selection reaches the combo through the event loop.
        QTRY_COMPARE(changes.count(), 2);
        QCOMPARE(combo.itemIndex(), 3);
        QCOMPARE(combo.currentText(), QStringLiteral("four"));
    }

    void comboEnterAddsNoItem()
    {
        QWidget window;
        forms::ComboBox combo(&window);
        combo.setItems({"one", "two"});
        activate(window);
        combo.setFocus();
        combo.setEditText(QString());
        QTest::keyClicks(&combo, QStringLiteral("new size"));
        // The typed text matches no item, so Return must leave the two items, index -1 and the
        // text as typed.
        QTest::keyClick(&combo, Qt::Key_Return);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemIndex(), -1);
        QCOMPARE(combo.currentText(), QStringLiteral("new size"));
    }
};

FORMS_TEST_MAIN(FormsComboBoxTest)
#include "FormsComboBoxTest.moc"
