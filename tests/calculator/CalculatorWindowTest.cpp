// The calculator window, driven through its controls as a user would (offscreen): the state at
// start, the shape selection with its drawing list, the tab order, the catalogue in the
// drop-down, the commit of the two edit boxes with its error reports, and the calculation.

#include "FormDesign.h"
#include "FormsTestMain.h"
#include "ModalAnswerer.h"
#include "TForm1.h"
#include "WindowControls.h"
#include "forms/Application.h"
#include "forms/ComboBox.h"
#include "forms/EditBox.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/PictureButton.h"
#include "forms/RadioButton.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cmath>

namespace {

using window_test::calc;
using window_test::control;
using window_test::edit;
using window_test::result;
using window_test::sameValue;
using window_test::sizes;

// Typed shorthands for window_test::control, each taking the designed name of the control and
// returning it as the class the test needs.
forms::RadioButton *radio(const char *name)
{
    return control<forms::RadioButton>(name);
}
forms::PictureBox *picture(const char *name)
{
    return control<forms::PictureBox>(name);
}

// A real mouse press at the widget's centre, not QAbstractButton::click, so the focus moves as it
// does for a user and the box that loses the focus is committed first.
void clickOn(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Clicks into the edit box (which commits the box that had the focus) and types `text` over
// its contents.
void typeInto(forms::EditBox *box, const QString &text)
{
    clickOn(box);
    // Ctrl+A selects the whole contents so that Delete empties the box wherever the cursor was;
    // the new text then starts from an empty box.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Opens the drop-down's list and clicks the row with `designation`, as a user picks a size.
void pickSize(const QString &designation)
{
    forms::ComboBox *combo = sizes();
    const int row = combo->findText(designation);
    // A designation missing from the current family's list fails here; the QVERIFY macros return
    // only from this helper, with the test already marked as failed.
    QVERIFY2(row >= 0, qPrintable(designation));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    // The popup must be exposed before the click, or the mouse event would reach a window not yet
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex index = list->model()->index(row, 0);
    // The list shows only a few rows at a time (maxVisibleItems is 8), so a later row is scrolled
    // into view before its visualRect is clicked.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // The click closes the popup asynchronously, so the check is retried until the list is hidden.
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), designation);
}

QWidget *drawingOf(const QString &family)
{
    // Any family other than "square" or "rectangular" maps to Image7.
    return picture(family == "square" ? "Image6" : family == "rectangular" ? "Image5" : "Image7");
}

QString checkedFamily()
{
    // The three states are added as integers: none checked gives 0 and two checked gives 2, and
    // either returns a text that matches no family a test expects.
    const bool square = radio("RadioButton1")->isChecked();
    const bool rectangular = radio("RadioButton2")->isChecked();
    const bool round = radio("RadioButton3")->isChecked();
    if (square + rectangular + round != 1)
        return QStringLiteral("not exactly one");
    return square ? "square" : rectangular ? "rectangular" : "round";
}

// The drawing of the checked family is last but one in the drawing list, "L" is last, and every
// input control lies above every drawn control.
bool stackingHolds()
{
    // Eighteen drawn controls, as listed in stateAtStart; the last must be Label8 and the one
    // before it the drawing of the checked family.
    const QList<QWidget *> drawn = Form1->drawingList();
    if (drawn.size() != 18 || drawn.last() != control<forms::Label>("Label8") ||
        drawn[drawn.size() - 2] != drawingOf(checkedFamily()))
        return false;
    // The order of the form's children is its stacking order, later children lying above earlier
    // ones, so an index here is a height.
    const QObjectList stack = Form1->children();
    qsizetype highestDrawn = 0;
    // The highest drawn index is taken over all drawn controls; for example, drawn controls at 3,
    // 17 and 20 give 20, and any input at an index below 20 fails.
    for (QWidget *widget : drawn)
        highestDrawn = qMax(highestDrawn, stack.indexOf(widget));
    for (const char *input : {"ComboBox1", "BitBtn1", "Edit1", "Edit2", "RadioButton1",
                              "RadioButton2", "RadioButton3", "BitBtn2"})
        if (stack.indexOf(control<QWidget>(input)) < highestDrawn)
            return false;
    return true;
}

// The family this system draws for a family the design asks for.
QString standIn(const QString &designedFamily)
{
    if (designedFamily == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (designedFamily == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    return designedFamily;
}

} // namespace

class CalculatorWindowTest : public QObject
{
    Q_OBJECT

private:
    // Saved in init and restored in cleanup, because decimalSeparatorFollowsTheLocale changes the
    // default locale and later tests would otherwise parse with its separator.
    QLocale m_startLocale;

    // One family load replaces the drop-down's items in one insertion.
    QSignalSpy *m_loads = nullptr;

private slots:
    void init()
    {
        m_startLocale = QLocale();
        // createForm sets the global Form1; each test function, and each data row, gets a fresh
        // window.
        forms::Application::instance()->createForm(Form1);
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The spy is made after the form exists, so the load done while the form is created is not
        // counted and every test starts from zero loads.
        m_loads = new QSignalSpy(sizes()->model(), &QAbstractItemModel::rowsInserted);
    }

    void cleanup()
    {
        // The spy is deleted while the combo box's model still exists.
        delete m_loads;
        m_loads = nullptr;
        forms::Application::instance()->destroyForms();
        // destroyForms must reset the global pointer, so that the next init builds a new window
        // instead of reusing a destroyed one.
        QVERIFY(Form1 == nullptr);
        QLocale::setDefault(m_startLocale);
    }

    // The window's bitmaps, JPEGs and the program icon are read by their known formats: Qt
    // loads no image plugin beyond the JPEG one (detecting a format loads every plugin to ask).
    void picturesLoadNoImagePluginTheyDoNotNeed()
    {
        // Grabbing paints the whole window, which forces each picture to be decoded before the
        // plugins are looked for.
        Form1->grab(); // every picture the window shows is decoded
#ifdef Q_OS_WIN
        // Windows names a process's DLLs by their file names.
        const auto loaded = [](const char *plugin) {
            // GetModuleHandleA only finds a module already loaded; it never loads one, so the
            // check itself cannot load a plugin.
            return GetModuleHandleA((QByteArray(plugin) + ".dll").constData()) != nullptr;
        };
#else
        // On Linux the file lists every file mapped into the process, shared libraries included.
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("this system does not list a process's mappings");
        const QByteArray mapped = maps.readAll();
        const auto loaded = [&mapped](const char *plugin) {
            // A substring match: "qjpeg" matches a path ending in "imageformats/libqjpeg.so".
            return mapped.contains("imageformats/lib" + QByteArray(plugin));
        };
#endif
        // The JPEG plugin must be found, which shows that the check can see plugins at all;
        // without it, the absence of the others would prove nothing.
        QVERIFY(loaded("qjpeg"));
        for (const char *unneeded : {"qgif", "qico", "qsvg", "qwebp", "qtiff"})
            QVERIFY2(!loaded(unneeded), unneeded);
    }

    void stateAtStart()
    {
        QCOMPARE(checkedFamily(), QStringLiteral("square"));
        // 58 is the size of the square family's list.
        QCOMPARE(sizes()->count(), 58);
        QCOMPARE(sizes()->currentText(), QStringLiteral("SQ 40  t=3"));
        QCOMPARE(sizes()->itemIndex(), 0);
        // A reference to the window's state; the values below are those before any calculation.
        const CalculationState &state = Form1->calculation();
        QVERIFY(sameValue(state.massPerMetre, 3.41L));
        QVERIFY(sameValue(state.lengthMm, +0.0L));
        QCOMPARE(state.quantity, 1);
        QVERIFY(sameValue(state.resultWeightKg, 0.0L));
        QCOMPARE(state.resultText, std::string());
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("0"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("1"));
        // The designed placeholder caption stays until the first successful calculation.
        QCOMPARE(result()->caption(), QStringLiteral("******"));
        // The focus starts on the first radio button, the square one.
        QCOMPARE(QApplication::focusWidget(), radio("RadioButton1"));
        QVERIFY(stackingHolds());
        // FormCreate moved the square drawing, then "L", to the end of the creation order.
        QStringList drawn;
        for (const QWidget *widget : Form1->drawingList())
            drawn << widget->objectName();
        // The order matches stackingHolds: Image6, the square drawing, next to last, and Label8
        // last.
        QCOMPARE(drawn,
                 QStringList({"Image9", "Image7", "Bevel1", "Image5", "Label1", "Image1", "Image2",
                              "Image3", "Label6", "Label7", "Label10", "Label2", "Label3", "Label4",
                              "Image10", "Image11", "Image6", "Label8"}));
    }

    void windowAndLayout()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Structural  Tube Weight"));
        QCOMPARE(Form1->size(), QSize(387, 501));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QCOMPARE(Form1->pos(), QPoint(192, 114));
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // An empty list means the window matches its design; on failure the names of the differing
        // controls are printed.
        const QStringList differences = differencesFromDesign(*Form1, FormDesign::calculator());
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
        // Every label in its designed font, with the stand-in this system has for the family.
        for (const QString &name : FormDesign::calculator().namesOfClass("forms::Label")) {
            const DesignedControl &designed = FormDesign::calculator().control(name);
            const auto *label = control<forms::Label>(name);
            QVERIFY2(QFontInfo(label->font()).family() == standIn(designed.text("font.family")),
                     qPrintable(name));
            QVERIFY2(label->font().pixelSize() == designed.property("fontPixelSize").toInt(),
                     qPrintable(name));
            QVERIFY2(label->font().bold() == designed.property("font.bold").toBool(),
                     qPrintable(name));
        }
        QCOMPARE(QFontInfo(sizes()->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(sizes()->font().pixelSize(), 11);
        QCOMPARE(sizes()->maxVisibleItems(), 8);
        QCOMPARE(calc()->text(), QStringLiteral("Calc."));
        QCOMPARE(control<forms::PictureButton>("BitBtn2")->text(), QStringLiteral("KORVEL"));
        QCOMPARE(radio("RadioButton2")->accessibleName(),
                 QStringLiteral("Rectangular hollow section"));
        // The shape picture leaves the name to its radio button.
        QCOMPARE(picture("Image3")->accessibleName(), QString());
        QCOMPARE(edit("Edit1")->accessibleName(), QStringLiteral("Length in millimetres"));
        QCOMPARE(result()->accessibleName(), QStringLiteral("Total weight"));
    }

    // The layout as a user relies on it: nothing sticks out of the window, no input control
    // overlaps another or a caption, and every input control lies above every drawn control.
    void layoutRelations()
    {
        // The list is computed a second time only to print it when the check fails.
        QVERIFY2(controlsOutsideTheWindow(*Form1).isEmpty(),
                 qPrintable(controlsOutsideTheWindow(*Form1).join(", ")));
        const QStringList inputs{"RadioButton1", "RadioButton2", "RadioButton3", "ComboBox1",
                                 "Edit1",        "Edit2",        "BitBtn1",      "BitBtn2"};
        for (const QString &label : FormDesign::calculator().namesOfClass("forms::Label")) {
            // Each label is checked together with all the inputs, so both input-input and
            // input-caption overlaps are found.
            const QStringList found = overlaps(*Form1, QStringList(inputs) << label);
            QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
        }
        QVERIFY2(inputControlsBelowDrawnOnes(*Form1).isEmpty(),
                 qPrintable(inputControlsBelowDrawnOnes(*Form1).join(", ")));
    }

    void shapeSelection_data()
    {
        // Each row is a sequence of clicks and the expected end state: checked family, family
        // loads counted by the spy, list length, shown designation and mass per metre.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("loads");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<long double>("massPerMetre");
        QTest::newRow("round picture")
            << QStringList{"Image3"} << "round" << 1 << 72 << "D 33.7  t=2.6" << 1.99L;
        QTest::newRow("round radio button")
            << QStringList{"RadioButton3"} << "round" << 1 << 72 << "D 33.7  t=2.6" << 1.99L;
        QTest::newRow("rectangular picture")
            << QStringList{"Image2"} << "rectangular" << 1 << 56 << "REC 50x30  t=3" << 3.41L;
        // Choosing the family already checked reloads nothing, so the spy counts 0.
        QTest::newRow("square picture again: no load")
            << QStringList{"Image1"} << "square" << 0 << 58 << "SQ 40  t=3" << 3.41L;
        QTest::newRow("square radio again: no load")
            << QStringList{"RadioButton1"} << "square" << 0 << 58 << "SQ 40  t=3" << 3.41L;
        // Each change of family loads once: three changes, three loads, ending on the square
        // family's first row.
        QTest::newRow("rectangular, round, square")
            << QStringList{"Image2", "RadioButton3", "Image1"} << "square" << 3 << 58
            << "SQ 40  t=3" << 3.41L;
        // The first click changes the family and loads; the repeats by picture and radio button
        // load nothing more.
        QTest::newRow("round twice by picture and radio")
            << QStringList{"Image3", "Image3", "RadioButton3"} << "round" << 1 << 72
            << "D 33.7  t=2.6" << 1.99L;
    }
    void shapeSelection()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, family);
        QFETCH(int, loads);
        QFETCH(int, items);
        QFETCH(QString, shown);
        QFETCH(long double, massPerMetre);
        for (const QString &name : clicks) {
            clickOn(control<QWidget>(qPrintable(name)));
            // Stacking is checked after every click, not only at the end, so a wrong intermediate
            // order is caught.
            QVERIFY2(stackingHolds(), qPrintable(name));
        }
        QCOMPARE(checkedFamily(), family);
        QCOMPARE(m_loads->count(), loads);
        QCOMPARE(sizes()->count(), items);
        QCOMPARE(sizes()->currentText(), shown);
        // After a load the mass per metre is that of the new family's first row, e.g. 1.99 for "D
        // 33.7  t=2.6".
        QVERIFY(sameValue(Form1->calculation().massPerMetre, massPerMetre));
    }

    void reselectingTheFamilyKeepsTheChosenSize_data()
    {
        QTest::addColumn<QString>("click");
        QTest::newRow("its shape picture") << "Image1";
        QTest::newRow("its radio button") << "RadioButton1";
    }
    // The chosen size survives because choosing the checked family loads nothing: index 39 and
    // 47.7 kg/m remain.
    void reselectingTheFamilyKeepsTheChosenSize()
    {
        QFETCH(QString, click);
        pickSize(QStringLiteral("SQ 200  t=8"));
        QVERIFY(sameValue(Form1->calculation().massPerMetre, 47.7L));
        clickOn(control<QWidget>(qPrintable(click)));
        QCOMPARE(m_loads->count(), 0);
        QCOMPARE(sizes()->currentText(), QStringLiteral("SQ 200  t=8"));
        QCOMPARE(sizes()->itemIndex(), 39);
        QVERIFY(sameValue(Form1->calculation().massPerMetre, 47.7L));
        QVERIFY(stackingHolds());
    }

    void lastSizeOfEachFamily_data()
    {
        QTest::addColumn<QString>("familyPicture");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<long double>("massPerMetre");
        QTest::newRow("square") << "Image1"
                                << "SQ 300  t=16" << 141.0L;
        QTest::newRow("rectangular") << "Image2"
                                     << "REC 300x200  t=12.5" << 91.9L;
        QTest::newRow("round") << "Image3"
                               << "D 355.6  t=20" << 166.0L;
    }
    // Picks the last row of each family, then leaves and returns to check that a load starts again
    // at row 0.
    void lastSizeOfEachFamily()
    {
        QFETCH(QString, familyPicture);
        QFETCH(QString, designation);
        QFETCH(long double, massPerMetre);
        clickOn(control<QWidget>(qPrintable(familyPicture)));
        pickSize(designation);
        QVERIFY(sameValue(Form1->calculation().massPerMetre, massPerMetre));
        // Returning to the family starts again at its first row.
        clickOn(picture(familyPicture == "Image1" ? "Image2" : "Image1"));
        clickOn(control<QWidget>(qPrintable(familyPicture)));
        QCOMPARE(sizes()->itemIndex(), 0);
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("familyPicture");
        QTest::addColumn<QString>("radioStop");
        QTest::newRow("at start: square") << ""
                                          << "RadioButton1";
        QTest::newRow("after choosing round") << "Image3"
                                              << "RadioButton3";
        QTest::newRow("after choosing rectangular") << "Image2"
                                                    << "RadioButton2";
    }
    // Starting from BitBtn2, the last stop, the first Tab wraps to the start; only the checked
    // radio button is a stop, six stops in all, so eight steps cover one full cycle and two more
    // stops.
    void tabOrder()
    {
        QFETCH(QString, familyPicture);
        QFETCH(QString, radioStop);
        if (!familyPicture.isEmpty())
            clickOn(picture(qPrintable(familyPicture)));
        control<QWidget>("BitBtn2")->setFocus();
        QStringList visited;
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({radioStop, "ComboBox1", "Edit1", "Edit2", "BitBtn1",
                                       "BitBtn2", radioStop, "ComboBox1"}));
        // Backtab from ComboBox1 goes back to the checked radio button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), radioStop);
    }

    // 10.8 kg/m times 6000 mm is 64.8 kg a piece, times 4 pieces gives 259.2 kg.
    void roadOfOneCalculation()
    {
        clickOn(picture("Image2"));
        QCOMPARE(sizes()->count(), 56);
        pickSize(QStringLiteral("REC 100x50  t=5"));
        QVERIFY(sameValue(Form1->calculation().massPerMetre, 10.8L));
        typeInto(edit("Edit1"), QStringLiteral("6000"));
        QTest::keyClick(edit("Edit1"), Qt::Key_Tab);
        QVERIFY(sameValue(Form1->calculation().lengthMm, 6000.0L));
        QCOMPARE(QApplication::focusWidget(), edit("Edit2"));
        // The typed "4" replaces the selection rather than being added to it.
        QTest::keyClicks(edit("Edit2"), QStringLiteral("4")); // Tab selected the whole "1"
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("4"));
        clickOn(calc()); // the button takes the focus first: Edit2 is committed, then Calc.
        QCOMPARE(Form1->calculation().quantity, 4);
        QCOMPARE(result()->caption(), QStringLiteral("259.2 kg"));
        QCOMPARE(Form1->calculation().resultText, std::string("259.2"));
        // The focus stays on the Calc. button after the press.
        QCOMPARE(QApplication::focusWidget(), calc());
    }

    // A result wider than the designed "******" (GDI's metrics make "20.5 kg" exactly as wide).
    void resultLabelGrowsToTheRight()
    {
        // 60000 mm at 3.41 kg/m gives 204.6 kg, wider than the placeholder; the left edge must
        // stay and the width grow.
        const QRect before = result()->geometry();
        typeInto(edit("Edit1"), QStringLiteral("60000"));
        clickOn(calc());
        QCOMPARE(result()->caption(), QStringLiteral("204.6 kg"));
        QCOMPARE(result()->pos(), before.topLeft());
        QVERIFY(result()->width() > before.width());
    }

    void refusedTextKeepsTheStoredValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("goodText");
        QTest::addColumn<QString>("badText");
        QTest::addColumn<QString>("message");
        // Edit1 rows: 1000 mm times 3.41 kg/m times 1 gives 3.41, shown as " 3.4 kg". Edit2 rows:
        // the length is still 0, so " 0.0 kg".
        QTest::addColumn<QString>("laterResult"); // with the last good values, 3.41 kg/m
        QTest::newRow("length: letters") << "Edit1"
                                         << "1000"
                                         << "abc"
                                         << "'abc' is not a valid floating point value."
                                         << " 3.4 kg";
        QTest::newRow("length: empty") << "Edit1"
                                       << "1000"
                                       << ""
                                       << "'' is not a valid floating point value."
                                       << " 3.4 kg";
        QTest::newRow("length: thousands separator")
            << "Edit1"
            << "1000"
            << "6,000"
            << "'6,000' is not a valid floating point value."
            << " 3.4 kg";
        QTest::newRow("length: out of range") << "Edit1"
                                              << "1000"
                                              << "1E4999"
                                              << "'1E4999' is not a valid floating point value."
                                              << " 3.4 kg";
        QTest::newRow("quantity: decimal") << "Edit2"
                                           << "3"
                                           << "2.5"
                                           << "'2.5' is not a valid integer value."
                                           << " 0.0 kg";
        QTest::newRow("quantity: trailing space") << "Edit2"
                                                  << "3"
                                                  << "12 "
                                                  << "'12 ' is not a valid integer value."
                                                  << " 0.0 kg";
    }
    void refusedTextKeepsTheStoredValue()
    {
        QFETCH(QString, box);
        QFETCH(QString, goodText);
        QFETCH(QString, badText);
        QFETCH(QString, message);
        QFETCH(QString, laterResult);
        forms::EditBox *input = edit(qPrintable(box));
        typeInto(input, goodText);
        QTest::keyClick(input, Qt::Key_Tab);
        // A copy of the state after the good text was committed, to compare with after the
        // refusal.
        const CalculationState stored = Form1->calculation();

        // The answerer records each modal box and answers it, so the message boxes do not block
        // the test.
        ModalAnswerer answerer;
        typeInto(input, badText);
        clickOn(calc());
        // One report: the press committed the box, the commit failed, and the calculation did not
        // run.
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text, message);
        QCOMPARE(answerer.seen().front().title, forms::Application::title());
        QVERIFY(answerer.seen().front().stopIcon);
        QVERIFY(sameValue(Form1->calculation().lengthMm, stored.lengthMm));
        QCOMPARE(Form1->calculation().quantity, stored.quantity);
        QCOMPARE(input->text(), badText);
        QCOMPARE(result()->caption(), QStringLiteral("******")); // the press did not go on
        QVERIFY(!calc()->isDown());
        // The message box took the activation, so the window is made active again before the focus
        // is checked.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), calc()); // the focus went where it was sent

        // Tabbing out of the unchanged invalid box shows the message again.
        input->setFocus();
        // The text is unchanged but still invalid, so leaving the box reports it a second time.
        QTest::keyClick(input, Qt::Key_Tab);
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen().back().text, message);

        // A calculation meanwhile uses the last committed values.
        calc()->click();
        QCOMPARE(result()->caption(), laterResult);
        QCOMPARE(answerer.seen().size(), 2);
    }

    void overflowKeepsTheResult()
    {
        // 1000 mm at 40.0 kg/m gives 40.0 kg.
        pickSize(QStringLiteral("SQ 140  t=10"));
        typeInto(edit("Edit1"), QStringLiteral("1000"));
        clickOn(calc());
        QCOMPARE(result()->caption(), QStringLiteral("40.0 kg"));
        ModalAnswerer answerer;
        // 1E4931 mm is accepted as a length, but multiplying it by 40.0 kg/m overflows.
        typeInto(edit("Edit1"), QStringLiteral("1E4931"));
        clickOn(calc());
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text, QStringLiteral("Floating point overflow."));
        // The length stays committed; only the result keeps its earlier value, both caption and
        // text.
        QVERIFY(sameValue(Form1->calculation().lengthMm, 1E4931L));
        QCOMPARE(result()->caption(), QStringLiteral("40.0 kg"));
        QCOMPARE(Form1->calculation().resultText, std::string("40.0"));
    }

    void typedTextThatNamesNoSizeKeepsTheMassPerMetre()
    {
        pickSize(QStringLiteral("SQ 50  t=3"));
        QVERIFY(sameValue(Form1->calculation().massPerMetre, 4.35L));
        clickOn(sizes());
        QTest::keyClick(sizes(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sizes(), QStringLiteral("no such size"));
        // Text naming no item gives index -1 and leaves the mass per metre of the last item
        // picked.
        QCOMPARE(sizes()->itemIndex(), -1);
        QVERIFY(sameValue(Form1->calculation().massPerMetre, 4.35L));
        typeInto(edit("Edit1"), QStringLiteral("1000"));
        clickOn(calc());
        // 1000 mm at 4.35 kg/m gives 4.35, shown as " 4.4 kg".
        QCOMPARE(result()->caption(), QStringLiteral(" 4.4 kg"));
    }

    void typedDesignationSelectsItsSize()
    {
        clickOn(sizes());
        QTest::keyClick(sizes(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sizes(), QStringLiteral("SQ 140  t=1")); // completes to "SQ 140  t=10"
        QCOMPARE(sizes()->currentText(), QStringLiteral("SQ 140  t=10"));
        // The mass per metre follows the completed item.
        QVERIFY(sameValue(Form1->calculation().massPerMetre, 40.0L));
    }

    void decimalSeparatorFollowsTheLocale()
    {
        QCOMPARE(Form1->decimalSeparator(), std::string("."));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Form1->decimalSeparator(), std::string(".")); // read again only on the event
        QEvent localeChange(QEvent::LocaleChange);
        // sendEvent delivers the event at once, so the separator is read again before the next
        // line.
        QCoreApplication::sendEvent(Form1, &localeChange);
        QCOMPARE(Form1->decimalSeparator(), std::string(","));

        typeInto(edit("Edit1"), QStringLiteral("6000,5"));
        QTest::keyClick(edit("Edit1"), Qt::Key_Tab);
        QVERIFY(sameValue(Form1->calculation().lengthMm, 6000.5L));
        clickOn(calc());
        // 6000.5 mm at 3.41 kg/m gives 20.46, shown as "20.5 kg".
        QCOMPARE(result()->caption(), QStringLiteral("20.5 kg")); // always written with "."

        ModalAnswerer answerer;
        // With "," as the separator, "." is refused and the length committed before stays 6000.5.
        typeInto(edit("Edit1"), QStringLiteral("6000.5"));
        QTest::keyClick(edit("Edit1"), Qt::Key_Tab);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text,
                 QStringLiteral("'6000.5' is not a valid floating point value."));
        QVERIFY(sameValue(Form1->calculation().lengthMm, 6000.5L));
    }
};

FORMS_TEST_MAIN(CalculatorWindowTest)
#include "CalculatorWindowTest.moc"
