/*
 * The calculator window: builds its controls from the generated description, binds their events to
 * handlers and keeps the current calculation in m_calculation. Choosing a shape by picture or
 * radio button brings its drawing forward and loads that family's catalogue sizes into the combo
 * box. The chosen size, the length and the quantity reach m_calculation as the controls change or
 * lose focus; "Calc." computes the weight, shows it and has a screen reader speak it. The decimal
 * separator is read from the locale at creation and again whenever the locale changes.
 */
#include "TForm1.h"

#include "Numeric.h"
#include "TForm3.h"
#include "forms/Application.h"
#include "forms/HandlerBinding.h"
#include "ui_TForm1.h"

#include <QLocale>

#include <utility>

TForm1::TForm1(QWidget *parent) : forms::Form(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    move(designedPosition);
    // Read before any edit box can lose focus, since Edit1Exit parses with it.
    readDecimalSeparator();
    // Bound before FormCreate is dispatched: its setChecked on RadioButton1 must reach
    // RadioButton1Click to load the square sizes.
    bindHandlers();
    // The window has been created from its description: run its creation handler. An error in
    // it is reported and the window is still created.
    forms::Application::dispatch([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::bindHandlers()
{
    using forms::bindHandler;
    using Handler = void (TForm1::*)(QObject *);

    // Pairs are grouped by control type because each group binds the same signal of that type.
    const std::pair<forms::PictureBox *, Handler> shapePictureClicks[] = {
        {ui->Image1, &TForm1::Image1Click},
        {ui->Image2, &TForm1::Image2Click},
        {ui->Image3, &TForm1::Image3Click},
    };
    for (const auto &[picture, handler] : shapePictureClicks)
        bindHandler(picture, &forms::PictureBox::clicked, this, handler);

    const std::pair<forms::RadioButton *, Handler> radioButtonClicks[] = {
        {ui->RadioButton1, &TForm1::RadioButton1Click},
        {ui->RadioButton2, &TForm1::RadioButton2Click},
        {ui->RadioButton3, &TForm1::RadioButton3Click},
    };
    for (const auto &[button, handler] : radioButtonClicks)
        bindHandler(button, &forms::RadioButton::becameChecked, this, handler);

    bindHandler(ui->ComboBox1, &forms::ComboBox::changed, this, &TForm1::ComboBox1Change);

    const std::pair<forms::EditBox *, Handler> editExits[] = {
        {ui->Edit1, &TForm1::Edit1Exit},
        {ui->Edit2, &TForm1::Edit2Exit},
    };
    for (const auto &[edit, handler] : editExits)
        bindHandler(edit, &forms::EditBox::exited, this, handler);

    const std::pair<forms::PictureButton *, Handler> buttonClicks[] = {
        {ui->BitBtn1, &TForm1::BitBtn1Click},
        {ui->BitBtn2, &TForm1::BitBtn2Click},
    };
    for (const auto &[button, handler] : buttonClicks)
        bindHandler(button, &QAbstractButton::clicked, this, handler);
}

// Ties each shape family to its radio button and its drawing: square to RadioButton1 and Image6,
// rectangular to RadioButton2 and Image5, round to RadioButton3 and Image7.
std::array<TForm1::FamilyControls, 3> TForm1::families() const
{
    return {{
        {ShapeFamily::Square, ui->RadioButton1, ui->Image6},
        {ShapeFamily::Rectangular, ui->RadioButton2, ui->Image5},
        {ShapeFamily::Round, ui->RadioButton3, ui->Image7},
    }};
}

void TForm1::FormCreate(QObject *)
{
    m_calculation.lengthMm = +0.0L;
    m_calculation.quantity = 1;
    // Unchecked until now, so RadioButton1Click runs here: square drawing, "L", square sizes.
    ui->RadioButton1->setChecked(true);
}

void TForm1::Image1Click(QObject *)
{
    // Checking the radio button runs RadioButton1Click only when it was unchecked; raising the
    // drawing here as well brings it forward on a click on the shape already chosen.
    ui->RadioButton1->setChecked(true);
    showFamilyDrawing(ui->Image6);
}

void TForm1::Image2Click(QObject *)
{
    ui->RadioButton2->setChecked(true);
    showFamilyDrawing(ui->Image5);
}

void TForm1::Image3Click(QObject *)
{
    ui->RadioButton3->setChecked(true);
    showFamilyDrawing(ui->Image7);
}

void TForm1::RadioButton1Click(QObject *)
{
    showFamilyDrawing(ui->Image6);
    LoadFamily(ShapeFamily::Square);
}

void TForm1::RadioButton2Click(QObject *)
{
    showFamilyDrawing(ui->Image5);
    LoadFamily(ShapeFamily::Rectangular);
}

void TForm1::RadioButton3Click(QObject *)
{
    showFamilyDrawing(ui->Image7);
    LoadFamily(ShapeFamily::Round);
}

void TForm1::showFamilyDrawing(forms::PictureBox *drawing)
{
    // Label8 is raised second so that it stays above the drawing just brought forward.
    bringToFront(drawing);
    bringToFront(ui->Label8);
}

void TForm1::LoadFamily(ShapeFamily family)
{
    const std::span<const CatalogueRow> rows = catalogueRows(family);
    QStringList designations;
    designations.reserve(static_cast<qsizetype>(rows.size()));
    for (const CatalogueRow &row : rows)
        designations.append(QString::fromUtf8(row.designation.data(),
                                              static_cast<qsizetype>(row.designation.size())));
    ui->ComboBox1->setItems(designations);
    ui->ComboBox1->setItemIndex(0);
    // The mass per metre is taken from the first row only when this family's radio button is
    // checked, so loading a family that is not the chosen one leaves it alone.
    for (const FamilyControls &controls : families()) {
        if (controls.family == family && controls.radioButton->isChecked())
            m_calculation.massPerMetre = rows.front().massPerMetre;
    }
}

void TForm1::ComboBox1Change(QObject *)
{
    // Each family in turn; at most one radio button is checked. An index outside the checked
    // family's table, -1 included (typed text that names no size), changes nothing.
    for (const FamilyControls &controls : families()) {
        if (!controls.radioButton->isChecked())
            continue;
        const int index = ui->ComboBox1->itemIndex();
        const std::span<const CatalogueRow> rows = catalogueRows(controls.family);
        if (index >= 0 && static_cast<std::size_t>(index) < rows.size())
            m_calculation.massPerMetre = rows[static_cast<std::size_t>(index)].massPerMetre;
    }
}

void TForm1::Edit1Exit(QObject *)
{
    // Stored only when the field loses focus; the calculation uses whatever was parsed last.
    m_calculation.lengthMm =
        numeric::parseLength(ui->Edit1->text().toStdString(), m_decimalSeparator);
}

void TForm1::Edit2Exit(QObject *)
{
    m_calculation.quantity = numeric::parseQuantity(ui->Edit2->text().toStdString());
}

void TForm1::BitBtn1Click(QObject *)
{
    // Runs first because the caption is built from the resultText it leaves.
    m_calculation.calculate();
    ui->Label7->setCaption(
        QString::fromStdString(numeric::weightCaption(m_calculation.resultText)));
    // The weight appears away from the focus (on "Calc."): have a screen reader speak it.
    announce(ui->Label7->accessibleName() + QLatin1Char(' ') + ui->Label7->caption().trimmed());
}

void TForm1::BitBtn2Click(QObject *)
{
    // Returns when the portfolio window is closed; the calculator window is then as it was.
    Form3->showModal();
}

void TForm1::changeEvent(QEvent *event)
{
    // The base handler runs first; after a locale change the separator is read again, so that
    // later lengths are parsed with the new one.
    forms::Form::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
}

void TForm1::readDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // Keeps one whole character: two UTF-16 units when the first is a high surrogate, otherwise
    // one, so "," gives ",". An empty decimal point falls back to ".".
    const qsizetype firstCharacter =
        !point.isEmpty() && point.front().isHighSurrogate() && point.size() > 1 ? 2 : 1;
    m_decimalSeparator = point.isEmpty() ? QStringLiteral(".").toStdString()
                                         : point.left(firstCharacter).toStdString();
}
