/*
 * Drives the calculator window with a seeded random sequence of user actions: clicks, arrow and
 * Tab keys, typing and pasting. An ExpectedState model (m_expected) is updated alongside each
 * action, and after every action checkInvariants compares the real windows against it. run draws
 * an action by weight. Each action calls begin to count and remember itself, sends input through
 * QTest, then tells the model what should follow. pressMovesFocusTo predicts whether leaving a
 * focused edit box commits or refuses, which decides whether the press takes effect. A KORVEL
 * press arms a zero-interval timer first, so runPortfolioSession runs inside the portfolio
 * window's modal loop and closes that window again. The first broken check freezes a failure
 * report naming the seed and the last actions.
 */
#include "Monkey.h"

#include "PortfolioEntries.h"
#include "TForm1.h"
#include "TForm3.h"
#include "WindowControls.h"
#include "forms/Application.h"
#include "forms/ComboBox.h"
#include "forms/EditBox.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/PictureButton.h"
#include "forms/RadioButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <array>
#include <utility>

namespace {

// begin drops the oldest entry once the list passes this size, so the list never holds more than
// 40.
constexpr std::size_t remembered = 40; // actions listed in a failure report

using window_test::control;
using window_test::sameValue;
using window_test::sizes;

// Edit1 holds the length and Edit2 the quantity; every other box value maps to Edit2.
forms::EditBox *editBox(ExpectedState::Box box)
{
    return control<forms::EditBox>(box == ExpectedState::Box::Length ? "Edit1" : "Edit2");
}

// For each shape family: the radio button that checks it, the picture that selects it, and the
// drawing that checkInvariants expects last but one in the calculator's drawing list.
struct FamilyControls
{
    ShapeFamily family;
    const char *radioButton;
    const char *shapePicture;
    const char *drawing;
};
// controlsOf indexes this array by the enum's value, so the rows must stay in ShapeFamily's order.
constexpr std::array<FamilyControls, 3> familyControls{{
    {ShapeFamily::Square, "RadioButton1", "Image1", "Image6"},
    {ShapeFamily::Rectangular, "RadioButton2", "Image2", "Image5"},
    {ShapeFamily::Round, "RadioButton3", "Image3", "Image7"},
}};

const FamilyControls &controlsOf(ShapeFamily family)
{
    return familyControls[static_cast<std::size_t>(family)];
}

// A null position means the widget's centre. An explicit (0,0) is null too, so it is also replaced
// by the centre.
void clickOn(QWidget *widget, QPoint position = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      position.isNull() ? widget->rect().center() : position);
}

// Printable ASCII only: QTest types a text character by character as Latin-1 keys.
bool typable(const QString &text)
{
    // Any character outside 0x20–0x7E, such as a tab or a non-ASCII digit, makes the text
    // untypable; enterEditText then pastes it instead.
    for (const QChar character : text) {
        if (character.unicode() < 0x20 || character.unicode() > 0x7E)
            return false;
    }
    return true;
}

// The text for the action list: quoted, control and non-ASCII characters as \uXXXX, long texts
// cut with their length.
QString describe(const QString &text)
{
    constexpr qsizetype shownCharacters = 24;
    QString shown = QStringLiteral("\"");
    for (const QChar character : text.left(shownCharacters)) {
        if (character.unicode() < 0x20 || character.unicode() > 0x7E)
            shown += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    shown += QLatin1Char('"');
    if (text.size() > shownCharacters)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return shown;
}

// The drop-down takes the focus itself or in its text field.
bool onDropDown(const QWidget *widget)
{
    // The drop-down counts as focused when the focus is on the combo box itself or on its line
    // edit.
    return widget != nullptr && (widget == sizes() || widget == sizes()->lineEdit());
}

// A null widget reads "nothing". The drop-down's line edit is reported as ComboBox1 so that
// messages name the drop-down; every other widget is named by its objectName.
QString nameOf(const QWidget *widget)
{
    if (widget == nullptr)
        return QStringLiteral("nothing");
    if (widget == sizes()->lineEdit())
        return QStringLiteral("ComboBox1");
    return widget->objectName();
}

// Long texts pasted now and then: as long as an edit box holds, valid and invalid.
QList<QString> longTexts()
{
    // Each text is exactly editBoxMaximum characters long. The markup text is repeated well past
    // that length and then cut to it.
    constexpr qsizetype longest = ExpectedState::editBoxMaximum;
    return {
        QString(longest, u'9'),
        QString(longest - 4, u' ') + QStringLiteral("6000"),
        QString(longest - 1, u'0') + QStringLiteral("1"),
        QStringLiteral("<b>x</b>").repeated(4096).left(longest),
    };
}

} // namespace

// The generator is seeded with `seed`, so the same seed and count replay the same draws. The
// single-shot zero-interval timer fires on the next pass of whatever event loop is running. After
// a KORVEL press, that is the loop that keeps the press from returning.
Monkey::Monkey(std::uint64_t seed, int actionCount)
    : m_seed(seed), m_actionCount(actionCount), m_random(seed)
{
    m_sessionStarter.setSingleShot(true);
    m_sessionStarter.setInterval(0);
    QObject::connect(&m_sessionStarter, &QTimer::timeout, &m_reports,
                     [this] { runPortfolioSession(); });
}

// Invariants are checked once before the first action, so a broken start state is reported at
// action 0.
bool Monkey::run()
{
    activateCalculator();
    if (!checkInvariants())
        return false;
    // Weights of the calculator window's actions, out of 100.
    const std::array<std::pair<int, void (Monkey::*)()>, 12> actions{{
        {8, &Monkey::clickShapePicture},
        {6, &Monkey::clickRadioButton},
        {3, &Monkey::pressArrowOnRadioButton},
        {4, &Monkey::pressSpaceOnFocusedButton},
        {8, &Monkey::stepThroughSizes},
        {1, &Monkey::pickSizeFromList},
        {6, &Monkey::typeIntoDropDown},
        {29, &Monkey::enterEditText},
        {15, &Monkey::pressTab},
        {12, &Monkey::clickCalc},
        {3, &Monkey::clickKorvel},
        {5, &Monkey::clickWhereNothingHappens},
    }};
    // The loop ends at the action count or at the first recorded failure. Nested portfolio actions
    // also raise m_actionsRun.
    while (m_actionsRun < m_actionCount && m_failure.isEmpty()) {
        // Calls activateCalculator before every action, which returns at once when the calculator
        // is already the active window.
        activateCalculator();
        // The twelve weights sum to 100, so a draw from 0 to 99 always reaches one action. For
        // example, a draw of 20 is reduced by 8, 6 and 3 to 3, which is below 4: Space on the
        // focused button.
        int draw = m_random.below(100);
        for (const auto &[weight, action] : actions) {
            if (draw < weight) {
                (this->*action)();
                break;
            }
            draw -= weight;
        }
        if (!checkInvariants())
            return false;
    }
    return m_failure.isEmpty();
}

// Lists every kind with its count in m_kindCounts' iteration order, then the number of error
// reports the answerer has seen.
QString Monkey::summary() const
{
    QStringList counts;
    for (auto kind = m_kindCounts.cbegin(); kind != m_kindCounts.cend(); ++kind)
        counts << QStringLiteral("%1 %2").arg(kind.value()).arg(kind.key());
    return QStringLiteral("%1 actions (seed %2): %3; %4 error reports answered")
        .arg(m_actionsRun)
        .arg(m_seed)
        .arg(counts.join(QStringLiteral(", ")))
        .arg(m_reports.seen().size());
}

// The action is counted before it is performed. A failure raised during it therefore carries its
// number, and the replay count in expect stops right after it.
void Monkey::begin(const QString &kind, const QString &action)
{
    ++m_actionsRun;
    ++m_kindCounts[kind];
    m_lastActions.push_back(QStringLiteral("#%1 %2").arg(m_actionsRun).arg(action));
    if (m_lastActions.size() > remembered)
        m_lastActions.pop_front();
}

// Returns the condition unchanged. Only the first false condition writes m_failure; later ones
// return false and leave the first report in place. The replay line passes m_actionsRun as the
// action count.
bool Monkey::expect(bool condition, const QString &broken)
{
    if (condition || !m_failure.isEmpty())
        return condition;
    QStringList lines;
    lines << QStringLiteral("An invariant broke at action %1 of %2, seed %3.")
                 .arg(m_actionsRun)
                 .arg(m_actionCount)
                 .arg(m_seed);
    lines << QStringLiteral("Broken: ") + broken;
    lines << QStringLiteral("Repeat with TUBE_WEIGHT_MONKEY_SEED=%1 TUBE_WEIGHT_MONKEY_ACTIONS=%2.")
                 .arg(m_seed)
                 .arg(m_actionsRun);
    lines << QStringLiteral("The last %1 actions:").arg(m_lastActions.size());
    for (const QString &action : m_lastActions)
        lines << QStringLiteral("  ") + action;
    m_failure = lines.join(QLatin1Char('\n'));
    return false;
}

// Checks run in a fixed order and return false at the first broken one, so the report names only
// that one.
bool Monkey::checkInvariants()
{
    // Exactly one family checked, the model's.
    int checked = 0;
    for (const FamilyControls &controls : familyControls) {
        if (control<forms::RadioButton>(controls.radioButton)->isChecked()) {
            ++checked;
            if (!expect(controls.family == m_expected.family(),
                        QStringLiteral("%1 is checked, another family was expected")
                            .arg(controls.radioButton)))
                return false;
        }
    }
    if (!expect(checked == 1, QStringLiteral("%1 radio buttons checked").arg(checked)))
        return false;

    // The family's drawing last but one in the drawing list, "L" last.
    const QList<QWidget *> drawn = Form1->drawingList();
    // QList::value returns a null pointer for an index out of range, so a short list prints
    // "nothing" in the message instead of reading outside the list.
    if (!expect(
            drawn.size() >= 2 && drawn.last()->objectName() == QLatin1String("Label8") &&
                drawn.at(drawn.size() - 2)->objectName() ==
                    QLatin1String(controlsOf(m_expected.family()).drawing),
            QStringLiteral("drawing list ends with %1, %2")
                .arg(nameOf(drawn.value(drawn.size() - 2)), nameOf(drawn.value(drawn.size() - 1)))))
        return false;

    // The drop-down holds the family's designations.
    const QStringList &designations = ExpectedState::designations(m_expected.family());
    // The count is compared first, so the loop never reads past the end of designations.
    bool sameItems = sizes()->count() == designations.size();
    for (int i = 0; sameItems && i < sizes()->count(); ++i)
        sameItems = sizes()->itemText(i) == designations.at(i);
    if (!expect(sameItems, QStringLiteral("the drop-down holds %1 items, not the family's %2")
                               .arg(sizes()->count())
                               .arg(designations.size())))
        return false;

    // The stored values and what the calculator window shows.
    const CalculationState &state = Form1->calculation();
    // The chain of || with negated expects stops at the first mismatched stored value.
    if (!expect(sameValue(state.massPerMetre, m_expected.massPerMetre()),
                QStringLiteral("mass per metre %1, expected %2 (row %3)")
                    .arg(static_cast<double>(state.massPerMetre))
                    .arg(static_cast<double>(m_expected.massPerMetre()))
                    .arg(m_expected.selectedRow())) ||
        !expect(sameValue(state.lengthMm, m_expected.lengthMm()),
                QStringLiteral("stored length %1, expected %2")
                    .arg(static_cast<double>(state.lengthMm))
                    .arg(static_cast<double>(m_expected.lengthMm()))) ||
        !expect(state.quantity == m_expected.quantity(),
                QStringLiteral("stored quantity %1, expected %2")
                    .arg(state.quantity)
                    .arg(m_expected.quantity())))
        return false;
    for (const ExpectedState::Box box :
         {ExpectedState::Box::Length, ExpectedState::Box::Quantity}) {
        if (!expect(editBox(box)->text() == m_expected.text(box),
                    QStringLiteral("%1 shows %2, expected %3")
                        .arg(editBox(box)->objectName(), describe(editBox(box)->text()),
                             describe(m_expected.text(box)))))
            return false;
    }
    const QString caption = control<forms::Label>("Label7")->caption();
    if (!expect(caption == m_expected.resultCaption(),
                QStringLiteral("Label7 shows %1, expected %2")
                    .arg(describe(caption), describe(m_expected.resultCaption()))))
        return false;

    // Every expected error report, and no other, in order.
    const QList<ModalAnswerer::SeenBox> &seen = m_reports.seen();
    const QStringList &expectedReports = m_expected.reports();
    if (!expect(seen.size() == expectedReports.size(),
                QStringLiteral("%1 error reports, expected %2")
                    .arg(seen.size())
                    .arg(expectedReports.size())))
        return false;
    // m_reportsChecked persists between calls, so each report's text and look is checked once. The
    // count of reports is still compared on every call.
    for (; m_reportsChecked < seen.size(); ++m_reportsChecked) {
        const ModalAnswerer::SeenBox &report = seen.at(m_reportsChecked);
        const QString &expected = expectedReports.at(m_reportsChecked);
        if (!expect(report.text == expected && showsItsTextLiterally(report) &&
                        report.title == forms::Application::title() && report.stopIcon,
                    QStringLiteral("the error report reads %1, expected %2")
                        .arg(describe(report.text), describe(expected))))
            return false;
    }

    // The gallery index and the entry on top.
    const QString index = control<forms::EditBox>(Form3, "Edit1")->text();
    if (!expect(index == QString::number(m_expected.galleryIndex()),
                QStringLiteral("gallery index %1, expected %2")
                    .arg(describe(index))
                    .arg(m_expected.galleryIndex())))
        return false;
    const QList<QWidget *> portfolioDrawn = Form3->drawingList();
    // A gallery index of 0 means no entry has been shown yet, so no thumbnail may yet occupy the
    // viewing area.
    if (m_expected.galleryIndex() == 0) {
        for (int k = 1; k <= TForm3::entryCount; ++k) {
            if (!expect(thumbnailOf(*Form3, k)->geometry() != TForm3::viewingArea,
                        QStringLiteral("entry %1 is enlarged before any showing").arg(k)))
                return false;
        }
    } else {
        // Entry k must be drawn last (on top), fill the viewing area and carry its expected title
        // and subtitle.
        const int k = m_expected.galleryIndex();
        const bool onTop = portfolioDrawn.constLast() == thumbnailOf(*Form3, k) &&
                           thumbnailOf(*Form3, k)->geometry() == TForm3::viewingArea;
        const bool titled =
            currentTitle(*Form3)->caption() == QString::fromUtf16(expectedEntry(k).title) &&
            currentSubtitle(*Form3)->caption() == QString::fromUtf16(expectedEntry(k).subtitle);
        if (!expect(onTop && titled, QStringLiteral("entry %1 is not shown on top with its titles "
                                                    "(%2 is last in the drawing list)")
                                         .arg(k)
                                         .arg(nameOf(portfolioDrawn.constLast()))))
            return false;
    }
    return expect(Form1->isVisible(), QStringLiteral("the calculator window is hidden"));
}

// Only the two edit boxes count; focus anywhere else, including no focus, gives nullopt.
std::optional<ExpectedState::Box> Monkey::focusedBox() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (focus == editBox(ExpectedState::Box::Length))
        return ExpectedState::Box::Length;
    if (focus == editBox(ExpectedState::Box::Quantity))
        return ExpectedState::Box::Quantity;
    return std::nullopt;
}

// Has no result of its own: a failure to activate is recorded through expect.
void Monkey::activateCalculator()
{
    if (QApplication::activeWindow() == Form1)
        return;
    Form1->activateWindow();
    expect(QTest::qWaitForWindowActive(Form1), QStringLiteral("the calculator window is not "
                                                              "active"));
}

// Reactivates the calculator first, then returns the focus widget that the following expect
// compares.
QWidget *Monkey::focusAfterAction()
{
    activateCalculator();
    return QApplication::focusWidget();
}

// Returns whether a press on `target` will take effect. Nothing commits when no edit box has the
// focus or the target already has it, so the answer is true. Otherwise the model's commit decides
// and records the outcome.
bool Monkey::pressMovesFocusTo(QWidget *target)
{
    const std::optional<ExpectedState::Box> box = focusedBox();
    if (!box || QApplication::focusWidget() == target)
        return true;
    return m_expected.commit(*box);
}

// Returns at once if the drop-down already has the focus. Otherwise it lets the model commit the
// box being left, then clicks the drop-down's text field.
void Monkey::focusDropDown()
{
    QWidget *field = sizes()->lineEdit();
    if (onDropDown(QApplication::focusWidget()))
        return;
    pressMovesFocusTo(field);
    clickOn(field);
    expect(onDropDown(focusAfterAction()),
           QStringLiteral("a click on the drop-down left the focus on %1")
               .arg(nameOf(focusAfterAction())));
}

// The draw has ten cases: 0 a decimal, 1 a negative integer, 2 and 9 fixed lists, 3 an exponent
// form, 4–6 a plain integer (three in ten). For example, in case 0, draws of 42 and 5 give "42.5".
QString Monkey::lengthText()
{
    switch (m_random.below(10)) {
    case 0:
        return QString::number(m_random.between(0, 9999)) + QLatin1Char('.') +
               QString::number(m_random.between(0, 99));
    case 1:
        return QLatin1Char('-') + QString::number(m_random.between(0, 20000));
    case 2:
        return m_random.pick<QString>({"6e3", "6E+3", "1E40", "1E4931", "1E-4999", "-0", ".5", "5.",
                                       ".", "5e", "  6000  ", "+6000", "1.5e2", "0.0001", "29325",
                                       "6.25", "18.75"});
    case 3:
        // For example, draws of 3 and -12 give "3e-12".
        return QStringLiteral("%1e%2").arg(m_random.between(1, 9)).arg(m_random.between(-40, 40));
    case 4:
    case 5:
    case 6:
        return QString::number(m_random.between(0, 20000));
    default:
        return m_random.pick<QString>({"abc",
                                       "",
                                       "6,000",
                                       "6 000",
                                       "1E5000",
                                       "1E4999",
                                       "e5",
                                       "--1",
                                       "1..2",
                                       "0x10",
                                       "six",
                                       "1,5",
                                       "%s%n",
                                       "<b>1</b>",
                                       QStringLiteral("\u0661\u0662"),
                                       QStringLiteral("\u06F6\u06F0\u06F0\u06F0"),
                                       QStringLiteral("\uFF16\uFF10\uFF10\uFF10"),
                                       QStringLiteral("60\n00"),
                                       QStringLiteral("\u202E6000"),
                                       QStringLiteral("60") + QChar(u'\0') + QStringLiteral("0")});
    }
}

// The draw has ten cases: 0 fixed forms, 1 a negative integer, 2–6 an integer from 0 to 100 (half
// of all draws), 7–9 fixed texts.
QString Monkey::quantityText()
{
    switch (m_random.below(10)) {
    case 0:
        return m_random.pick<QString>({"+3", "$A", "0x0a", "x10", "$FFFFFFFF", "  12", "2147483647",
                                       "-2147483648", "0", "-0", "$7FFFFFFF"});
    case 1:
        return QString::number(m_random.between(-1000, -1));
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return QString::number(m_random.between(0, 100));
    default:
        return m_random.pick<QString>({"12 ", "2.5", "2147483648", "-$A", "", "abc", "1e3", "$",
                                       "0x", "%x", "{0}", QStringLiteral("\u0663"),
                                       QStringLiteral("1\t2"), QStringLiteral("\u200F5")});
    }
}

// The draw has twenty cases: 0–9 a prefix of a designation of the current family, 10–13 a whole
// designation of any family, 14–16 fixed texts, 17–19 a number from 0 to 400.
QString Monkey::dropDownText()
{
    const QStringList &own = ExpectedState::designations(m_expected.family());
    switch (m_random.below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
        // The prefix keeps 1 up to all of the designation's characters. For example, a draw of 4
        // keeps the first four characters of a ten-character designation.
        const QString &designation = m_random.pick(own);
        return designation.left(m_random.between(1, static_cast<int>(designation.size())));
    }
    case 10:
    case 11:
    case 12:
    case 13:
        return m_random.pick(ExpectedState::designations(
            static_cast<ShapeFamily>(m_random.below(static_cast<int>(familyControls.size())))));
    case 14:
    case 15:
    case 16:
        return m_random.pick<QString>(
            {"zz", "SQ 999  t=9", "sq 40  t=3", "REC", "D ", "  ", "x", "SQ 40 t=3"});
    default:
        return QString::number(m_random.between(0, 400));
    }
}

// Picks one of the three families at random.
void Monkey::clickShapePicture()
{
    const FamilyControls &controls = familyControls[static_cast<std::size_t>(m_random.below(3))];
    begin(QStringLiteral("shape picture clicks"),
          QStringLiteral("click shape picture %1").arg(controls.shapePicture));
    const QWidget *focusBefore = QApplication::focusWidget();
    clickOn(control<QWidget>(controls.shapePicture));
    // The model switches the family without any commit, and the focus must stay where it was.
    m_expected.checkFamily(controls.family); // a picture takes no focus: nothing is committed
    expect(focusAfterAction() == focusBefore,
           QStringLiteral("a click on a picture moved the focus"));
}

// The model's family follows only when no refused commit swallows the press.
void Monkey::clickRadioButton()
{
    const FamilyControls &controls = familyControls[static_cast<std::size_t>(m_random.below(3))];
    begin(QStringLiteral("radio button clicks"),
          QStringLiteral("click %1 (focus on %2)")
              .arg(controls.radioButton, nameOf(QApplication::focusWidget())));
    auto *radio = control<forms::RadioButton>(controls.radioButton);
    if (pressMovesFocusTo(radio))
        m_expected.checkFamily(controls.family);
    clickOn(radio);
    expect(focusAfterAction() == radio, QStringLiteral("a click on %1 left the focus on %2")
                                            .arg(controls.radioButton, nameOf(focusAfterAction())));
}

// Arrow keys are tried only when a radio button has the focus; otherwise the action falls back to
// a click.
void Monkey::pressArrowOnRadioButton()
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<forms::RadioButton *>(focus) == nullptr) {
        clickRadioButton();
        return;
    }
    // The message shows the Qt key code in hexadecimal.
    const Qt::Key key =
        m_random.pick<Qt::Key>({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
    begin(QStringLiteral("arrow keys on radio buttons"),
          QStringLiteral("press arrow key %1 on %2")
              .arg(QString::number(key, 16), focus->objectName()));
    QTest::keyClick(focus, key);
    // Qt moves the check (or only the focus, from an unchecked button): follow it.
    for (const FamilyControls &controls : familyControls) {
        if (control<forms::RadioButton>(controls.radioButton)->isChecked()) {
            m_expected.checkFamily(controls.family);
            break;
        }
    }
}

// Acts only on a focused radio button, Calc. or KORVEL; with the focus anywhere else it presses
// Tab instead.
void Monkey::pressSpaceOnFocusedButton()
{
    QWidget *focus = QApplication::focusWidget();
    auto *radio = qobject_cast<forms::RadioButton *>(focus);
    const bool onCalc = focus == control<QWidget>("BitBtn1");
    const bool onKorvel = focus == control<QWidget>("BitBtn2");
    if (radio == nullptr && !onCalc && !onKorvel) {
        pressTab();
        return;
    }
    begin(QStringLiteral("Space on a focused button"),
          QStringLiteral("press Space on %1").arg(focus->objectName()));
    // The timer is armed before the key because the key press returns only after the portfolio
    // window has closed.
    if (onKorvel)
        openPortfolioAfterThisClick();
    QTest::keyClick(focus, Qt::Key_Space);
    if (onCalc)
        m_expected.calculate();
    if (onKorvel)
        expectPortfolioSession(true);
    // A focused radio button checks its own family.
    for (const FamilyControls &controls : familyControls) {
        if (radio != nullptr && radio->objectName() == QLatin1String(controls.radioButton))
            m_expected.checkFamily(controls.family);
    }
}

// Presses one to four keys. The model is told the drop-down's text after each press, since each
// step may select a new size.
void Monkey::stepThroughSizes()
{
    const int presses = m_random.between(1, 4);
    begin(QStringLiteral("drop-down key steps"),
          QStringLiteral("%1 arrow or page keys on the drop-down (focus on %2)")
              .arg(presses)
              .arg(nameOf(QApplication::focusWidget())));
    focusDropDown();
    for (int press = 0; press < presses; ++press) {
        const Qt::Key key = m_random.pick<Qt::Key>(
            {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp});
        QTest::keyClick(sizes(), key);
        m_expected.dropDownChanged(sizes()->currentText());
    }
}

// The size is picked in one of two ways, chosen half the time each: an arrow click and then the
// keys, or F4 and then a mouse click.
void Monkey::pickSizeFromList()
{
    forms::ComboBox *combo = sizes();
    QAbstractItemView *list = combo->view();
    // Opened by a click on the arrow, the list ignores mouse releases for a double-click
    // interval (so the opening click cannot pick): then the size is picked with the keys. Opened
    // with F4, the size is picked with the mouse.
    const bool byMouse = m_random.chance(50);
    const int steps = m_random.between(0, 6);
    const bool down = m_random.chance(60);
    begin(QStringLiteral("drop-down list picks"),
          byMouse ? QStringLiteral("click the drop-down's arrow, %1 x %2 and Enter (focus on %3)")
                        .arg(down ? QStringLiteral("Down") : QStringLiteral("Up"))
                        .arg(steps)
                        .arg(nameOf(QApplication::focusWidget()))
                  : QStringLiteral("F4 on the drop-down, click a size in its list (focus on %1)")
                        .arg(nameOf(QApplication::focusWidget())));
    if (byMouse) {
        const bool opens = pressMovesFocusTo(combo->lineEdit());
        // The arrow's rectangle comes from the style, computed for an editable combo box, so the
        // click lands on the arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = true;
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxArrow, combo);
        clickOn(combo, arrow.center());
        m_sinceArrowClick.start();
        // The list's window is hidden anyway, so it cannot stay open into the next action.
        if (!opens) { // the refused commit swallowed the press
            expect(!list->isVisible(),
                   QStringLiteral("the list opened though the commit was refused"));
            list->window()->hide();
            return;
        }
    } else {
        // The list's refusal of releases after an arrow click lasts until a timer private to Qt
        // fires, a double-click interval after the click: for a user, time passes between
        // actions; here the event loop must run that long. There is no state of the list to wait
        // for instead, so the wait lasts out the timer's interval and no more.
        const qint64 blockedFor = QApplication::doubleClickInterval() + 50;
        // For example, with a 400 ms interval the block lasts 450 ms. If the arrow was clicked 100
        // ms ago, the wait is 350 ms.
        if (m_sinceArrowClick.isValid() && m_sinceArrowClick.elapsed() < blockedFor)
            QTest::qWait(static_cast<int>(blockedFor - m_sinceArrowClick.elapsed()));
        QCoreApplication::processEvents();
        m_sinceArrowClick.invalidate();
        focusDropDown();
        QTest::keyClick(combo, Qt::Key_F4);
    }
    if (!expect(list->isVisible() && QTest::qWaitForWindowExposed(list->window()),
                QStringLiteral("the drop-down's list did not open")))
        return;
    if (byMouse) {
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        // Picks any row of the drop-down, scrolled into view so that its rectangle is visible for
        // the click.
        const QModelIndex index = list->model()->index(m_random.below(combo->count()), 0);
        list->scrollTo(index);
        clickOn(list->viewport(), list->visualRect(index).center());
    }
    // The list must close after the pick; only then is the model told the chosen text.
    expect(QTest::qWaitFor([list] { return !list->isVisible(); }),
           QStringLiteral("the drop-down's list stayed open after a pick"));
    m_expected.dropDownChanged(combo->currentText());
}

void Monkey::typeIntoDropDown()
{
    const QString text = dropDownText();
    const bool enter = m_random.chance(25);
    begin(QStringLiteral("drop-down typing"),
          QStringLiteral("type %1%2 into the drop-down (focus on %3)")
              .arg(describe(text), enter ? QStringLiteral(" and Enter") : QString(),
                   nameOf(QApplication::focusWidget())));
    focusDropDown();
    forms::ComboBox *combo = sizes();
    // Ctrl+A selects the whole text, so the first typed character replaces it. The model is told
    // the text after every key because each keystroke can change the selection.
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text) {
        QTest::keyClick(combo, character.toLatin1());
        m_expected.dropDownChanged(combo->currentText());
    }
    if (enter) {
        QTest::keyClick(combo, Qt::Key_Return);
        m_expected.dropDownChanged(combo->currentText());
    }
}

// The length box is chosen 55% of the time. About 3 draws in 1000 use a long text. A paste is
// forced for long or untypable texts and otherwise happens one time in five.
void Monkey::enterEditText()
{
    const auto box =
        m_random.chance(55) ? ExpectedState::Box::Length : ExpectedState::Box::Quantity;
    const bool longText = m_random.below(1000) < 3;
    const QString text = longText                            ? m_random.pick(longTexts())
                         : box == ExpectedState::Box::Length ? lengthText()
                                                             : quantityText();
    const bool paste = longText || !typable(text) || m_random.chance(20);
    forms::EditBox *edit = editBox(box);
    begin(QStringLiteral("edit box entries"),
          QStringLiteral("%1 %2 into %3 (focus on %4)")
              .arg(paste ? QStringLiteral("paste") : QStringLiteral("type"), describe(text),
                   edit->objectName(), nameOf(QApplication::focusWidget())));
    // The box that loses the focus is committed in the model before the click.
    pressMovesFocusTo(edit);
    clickOn(edit);
    if (!expect(focusAfterAction() == edit,
                QStringLiteral("a click on %1 left the focus on %2")
                    .arg(edit->objectName(), nameOf(focusAfterAction()))))
        return;
    // With everything selected, a paste or typed text replaces it, and Delete empties the box for
    // an empty text.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, text);
    }
    // The model only replaces the box's text here; the commit comes later, when the focus leaves
    // the box.
    m_expected.replaceText(box, text);
}

void Monkey::pressTab()
{
    QWidget *focus = QApplication::focusWidget();
    // Shift+Tab is chosen 35% of the time.
    const bool backward = m_random.chance(35);
    begin(QStringLiteral("Tab and Shift+Tab"),
          QStringLiteral("%1 from %2")
              .arg(backward ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"), nameOf(focus)));
    if (!expect(focus != nullptr, QStringLiteral("no control has the focus")))
        return;
    if (const std::optional<ExpectedState::Box> box = focusedBox())
        m_expected.commit(*box); // refused or not, the focus moves on
    if (backward)
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(focus, Qt::Key_Tab);
    // The focus must have moved whether or not the commit was refused.
    expect(focusAfterAction() != focus,
           QStringLiteral("the focus stayed on %1").arg(nameOf(focus)));
}

void Monkey::clickCalc()
{
    QWidget *calc = control<QWidget>("BitBtn1");
    begin(QStringLiteral("Calc. clicks"),
          QStringLiteral("click Calc. (focus on %1)").arg(nameOf(QApplication::focusWidget())));
    // A refused commit swallows the press: no calculation follows.
    const bool calculates = pressMovesFocusTo(calc);
    clickOn(calc);
    if (calculates)
        m_expected.calculate();
    expect(focusAfterAction() == calc,
           QStringLiteral("a click on Calc. left the focus on %1").arg(nameOf(focusAfterAction())));
}

// The model's commit decides whether the portfolio window should open at all.
void Monkey::clickKorvel()
{
    QWidget *korvel = control<QWidget>("BitBtn2");
    begin(QStringLiteral("KORVEL clicks"),
          QStringLiteral("click KORVEL (focus on %1)").arg(nameOf(QApplication::focusWidget())));
    const bool opens = pressMovesFocusTo(korvel);
    if (opens)
        openPortfolioAfterThisClick();
    clickOn(korvel); // returns once the portfolio window is closed again
    expectPortfolioSession(opens);
}

// The focus must stay put after clicking any of these labels and pictures.
void Monkey::clickWhereNothingHappens()
{
    const char *name = m_random.pick<const char *>(
        {"Label7", "Label3", "Label6", "Label8", "Image9", "Image10", "Image11", "Label1"});
    begin(QStringLiteral("clicks on labels and pictures"), QStringLiteral("click %1").arg(name));
    const QWidget *focusBefore = QApplication::focusWidget();
    clickOn(control<QWidget>(name));
    expect(focusAfterAction() == focusBefore,
           QStringLiteral("a click on %1 moved the focus").arg(name));
}

// Must be called before the click or key, since the click does not return until the portfolio
// window has closed.
void Monkey::openPortfolioAfterThisClick()
{
    m_sessionRan = false;
    m_sessionStarter.start();
}

void Monkey::expectPortfolioSession(bool expected)
{
    // Stopping the timer keeps a session that never started, after a refused commit, from running
    // later in another event loop. The flag is cleared for the next press.
    m_sessionStarter.stop();
    expect(m_sessionRan == expected,
           expected ? QStringLiteral("the portfolio window did not open")
                    : QStringLiteral("the portfolio window opened though the commit was refused"));
    expect(!Form3->isVisible(), QStringLiteral("the portfolio window is still open"));
    m_sessionRan = false;
}

// Runs inside the portfolio window's modal loop. Form3 is closed even after a failure, so the
// blocked press returns. The closing is counted as an action of its own.
void Monkey::runPortfolioSession()
{
    m_sessionRan = true;
    if (expect(Form3->isVisible() && QApplication::activeModalWidget() == Form3,
               QStringLiteral("the portfolio window is not shown modally")) &&
        expect(QTest::qWaitForWindowActive(Form3),
               QStringLiteral("the portfolio window is not active")) &&
        checkInvariants()) {
        // Performs 1 to 30 actions, fewer when the overall action count runs out.
        const int actions = m_random.between(1, 30);
        for (int action = 0; action < actions && m_actionsRun < m_actionCount; ++action) {
            switch (m_random.below(10)) {
            case 0:
            case 1:
            case 2:
                clickNext();
                break;
            case 3:
            case 4:
            case 5:
                clickPrevious();
                break;
            case 6:
            case 7:
            case 8:
                clickThumbnail();
                break;
            default:
                pressSpaceInPortfolio();
                break;
            }
            if (!checkInvariants())
                break;
        }
    }
    begin(QStringLiteral("portfolio closings"), QStringLiteral("close the portfolio window"));
    Form3->close();
}

void Monkey::clickNext()
{
    begin(QStringLiteral("portfolio next"), QStringLiteral("click next"));
    clickOn(control<QWidget>(Form3, "BitBtn1"));
    m_expected.next();
}

void Monkey::clickPrevious()
{
    begin(QStringLiteral("portfolio previous"), QStringLiteral("click previous"));
    clickOn(control<QWidget>(Form3, "BitBtn2"));
    m_expected.previous();
}

void Monkey::clickThumbnail()
{
    const int k = m_random.between(1, TForm3::entryCount);
    begin(QStringLiteral("portfolio thumbnail clicks"),
          QStringLiteral("click where entry %1's picture is").arg(k));
    // The user clicks what is visible there: the thumbnail before the first showing, afterwards
    // the picture enlarged on top, which covers the whole grid.
    const QPoint aim = thumbnailOf(*Form3, k)->geometry().center();
    // Before the first showing the click hits thumbnail k. Afterwards the enlarged picture of the
    // shown entry covers the grid, so that entry is clicked whatever k is.
    const int clicked = m_expected.galleryIndex() == 0 ? k : m_expected.galleryIndex();
    QWidget *hit = Form3->childAt(aim);
    if (!expect(hit == thumbnailOf(*Form3, clicked),
                QStringLiteral("%1 lies where entry %2's picture should be clicked")
                    .arg(nameOf(hit))
                    .arg(clicked)))
        return;
    // The aim is in Form3's coordinates; mapFrom turns it into the hit widget's own.
    clickOn(hit, hit->mapFrom(Form3, aim));
    m_expected.clickEntry(clicked);
}

// Space is pressed only on next or previous. With the focus anywhere else the action becomes a
// Tab, and with no focus at all it only counts.
void Monkey::pressSpaceInPortfolio()
{
    QWidget *focus = QApplication::focusWidget();
    const bool onNext = focus == control<QWidget>(Form3, "BitBtn1");
    const bool onPrevious = focus == control<QWidget>(Form3, "BitBtn2");
    if (!onNext && !onPrevious) {
        begin(QStringLiteral("portfolio Tab"), QStringLiteral("Tab from %1").arg(nameOf(focus)));
        if (focus != nullptr)
            QTest::keyClick(focus, Qt::Key_Tab);
        return;
    }
    begin(QStringLiteral("portfolio Space"),
          QStringLiteral("press Space on %1").arg(onNext ? "next" : "previous"));
    QTest::keyClick(focus, Qt::Key_Space);
    if (onNext)
        m_expected.next();
    else
        m_expected.previous();
}
