#include "form1.h"

#include "calculation.h"
#include "captionroomstyle.h"
#include "clicklabel.h"
#include "commandbutton.h"
#include "commandguard.h"
#include "controltable.h"
#include "designedtexts.h"
#include "documentsfolder.h"
#include "fieldnames.h"
#include "fonts.h"
#include "halfwidthdigits.h"
#include "memoryfieldstore.h"
#include "palette.h"
#include "pngimage.h"
#include "programname.h"
#include "publisherurl.h"
#include "scheduleactions.h"
#include "schedulecommand.h"
#include "scheduleview.h"
#include "textfit.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

QStringList Form1::DefaultScheduleFolders()
{
    return {QCoreApplication::applicationDirPath(), DocumentsFolder()};
}

namespace {

// A plain QWidget is announced as an unnamed filler; the form standing alone
// is a window, named by its caption. Inside the main window, that window is
// the one announced.
QAccessibleInterface* AccessibleForm1(const QString& className, QObject* object)
{
    if (className == QLatin1StringView("Form1") && object && object->isWidgetType()
        && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

Form1::Form1(const QStringList& scheduleFolders, QWidget* parent) : QWidget(parent), scheduleFolders_(scheduleFolders)
{
    [[maybe_unused]] static const bool accessibleWindow = (QAccessible::installFactory(AccessibleForm1), true);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ProgramName);
    setWindowIcon(ReadPng(QStringLiteral(":/numorika.png")));
    resize(ToPixels(ClientTwips).size());

    // Created in tab order, so the focus chain follows the table.
    for (const ControlDesign& design : ControlTable()) {
        QWidget* control = CreateControl(design);
        control->setObjectName(design.name);
        control->setGeometry(ToPixels(design.twips));
    }
    for (const CaptionOf& caption : Captions())
        findChild<QLabel*>(caption.label)->setBuddy(fields_.value(caption.field));
    if (!AllTextsFit(*this))
        UseDesignedFont();
    fields_.value(Field::Text5_0)->setFocus();
}

// The layout is fixed, made for a 9-point Japanese gothic: a desktop font
// that the boxes cannot hold gives way to that one. Each control gets it
// itself, as a style's font for buttons or fields would win over the
// window's; the schedule view keeps its own.
void Form1::UseDesignedFont()
{
    const QFont designed = DesignedInterfaceFont();
    setFont(designed);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != hensaihyo_)
            control->setFont(designed);
    }
}

QWidget* Form1::CreateControl(const ControlDesign& design)
{
    switch (design.kind) {
    case ControlKind::Label: return CreateLabel(design);
    case ControlKind::InputField:
    case ControlKind::ResultField: return CreateField(design);
    case ControlKind::Button: return CreateButton(design);
    case ControlKind::ScheduleView: return CreateScheduleView(design);
    case ControlKind::LinkLabel: return CreateLink(design);
    case ControlKind::Banner: return CreateBanner(design);
    }
    Q_UNREACHABLE();
}

QWidget* Form1::CreateLabel(const ControlDesign& design)
{
    return new QLabel(design.caption, this);
}

QWidget* Form1::CreateField(const ControlDesign& design)
{
    // Made empty, its text set last: QLineEdit lays its text out anew at
    // construction and for each setting that follows.
    auto* field = new QLineEdit(this);
    field->setAlignment((design.leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    field->setAccessibleName(design.accessibleName);
    if (design.kind == ControlKind::InputField) {
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly); // half-width digits from an input method
        field->setValidator(new HalfWidthDigits(field));         // and where it gives full-width ones
    }
    if (design.kind == ControlKind::ResultField) {
        field->setReadOnly(true);
        QPalette shaded = field->palette();
        shaded.setColor(QPalette::Base, shaded.color(QPalette::Button));
        field->setPalette(shaded);
    } else if (IsDark(field->palette())) {
        // A dark theme draws its fields as holes darker than the window,
        // where their frame is lost; as under a light theme, the fields to
        // type into stand out lighter than the window, inside their frame.
        QPalette raised = field->palette();
        raised.setColor(QPalette::Base, raised.color(QPalette::Window).lighter(140));
        field->setPalette(raised);
    }
    field->setText(InitialText(design.name));
    fields_.insert(design.name, field);
    return field;
}

QWidget* Form1::CreateButton(const ControlDesign& design)
{
    auto* button = new CommandButton(design.caption, this);
    button->setStyle(CaptionRoomStyle::Instance());
    button->setAutoDefault(false);
    if (design.name == QLatin1String("Command1"))
        connect(button, &QPushButton::clicked, this, &Form1::RunCalculate);
    else
        connect(button, &QPushButton::clicked, this, &Form1::RunShowSchedule);
    return button;
}

void Form1::RunCalculate()
{
    hensaihyo_->actions().setSchedule(std::nullopt);
    MemoryFieldStore snapshot = Snapshot();
    lastCalculation_.reset();
    RunOnSnapshot(snapshot, [this](FieldStore& form) { lastCalculation_ = Calculate(form); });
}

void Form1::RunShowSchedule()
{
    hensaihyo_->actions().setSchedule(std::nullopt);
    MemoryFieldStore snapshot = Snapshot();
    std::optional<MadeSchedule> made;
    lastCalculation_.reset();
    RunOnSnapshot(snapshot, [&made](FieldStore& form) { made = PutScheduleInView(form); });
    if (!made)
        return;
    lastCalculation_ = made->completed.loan;
    // The schedule is drawn before it is saved: the user reads it while the
    // disk works, and a failed save's message goes above it after.
    DrawNow();
    ScheduleOutcome outcome;
    RunOnSnapshot(snapshot, [&](FieldStore& form) { outcome = SaveShownSchedule(form, made->text, scheduleFolders_); });
    // Printed, saved as PDF and drawn as the command left it, whatever the
    // fields hold later.
    if (outcome.shown)
        hensaihyo_->actions().setSchedule(std::move(made->completed));
    if (!outcome.savedFile.isEmpty())
        hensaihyo_->actions().setSavedFile(outcome.savedFile);
}

// Runs the command on the copy, then shows what it changed. Each field is
// set once, with its last text: the messages on the way would never be
// seen, and each would lay the view out anew.
void Form1::RunOnSnapshot(MemoryFieldStore& snapshot, const std::function<void(FieldStore&)>& command)
{
    RunGuarded(snapshot, [&] { command(snapshot); });
    Show(snapshot);
}

MemoryFieldStore Form1::Snapshot() const
{
    QHash<QString, QString> texts;
    for (auto field = fields_.cbegin(); field != fields_.cend(); ++field)
        texts.insert(field.key(), field.value()->text());
    texts.insert(Field::hensaihyo, hensaihyo_->text());
    return MemoryFieldStore(std::move(texts), values_);
}

void Form1::Show(MemoryFieldStore& snapshot)
{
    for (const QString& field : snapshot.changedFields())
        setText(field, snapshot.text(field));
    snapshot.forgetChanges();
    values_ = snapshot.values();
}

// Draws the new schedule, and all else waiting to be drawn, and hands it to
// the display server now rather than when the event loop next runs. What is
// waiting are posted events: the view fitting its scroll bars and layout to
// the new text, the repaints those ask for, and the window's request to
// paint. No input is among them, so no command can start inside another.
void Form1::DrawNow()
{
    QCoreApplication::sendPostedEvents();
}

QWidget* Form1::CreateScheduleView(const ControlDesign& design)
{
    hensaihyo_ = new ScheduleView(this);
    hensaihyo_->setAccessibleName(design.accessibleName);
    hensaihyo_->setText(InitialText(design.name));
    return hensaihyo_;
}

QWidget* Form1::CreateLink(const ControlDesign& design)
{
    auto* link = new ClickLabel(design.caption, this);
    link->setForegroundRole(QPalette::WindowText);
    link->setCursor(Qt::SizeAllCursor);
    connect(link, &ClickLabel::Click, this, [this] { OpenNewIE(PublisherUrl); });
    return link;
}

QWidget* Form1::CreateBanner(const ControlDesign& design)
{
    auto* banner = new ClickLabel(this);
    // Drawn from one vector source at 1x and 2x, for the screen's ratio.
    banner->setPixmap(ReadPngForRatio(QStringLiteral(":/banner.png"), banner->devicePixelRatioF()));
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Windows' window colour (COLOR_WINDOW, index 5: the colour of a
    // window's client area) is Qt's Base; Qt's Window is its dialog face.
    banner->setBackgroundRole(QPalette::Base);
    banner->setAutoFillBackground(true);
    banner->setAccessibleName(design.accessibleName);
    connect(banner, &ClickLabel::Click, this, [this] { OpenNewIE(PublisherUrl); });
    return banner;
}

QString Form1::text(const QString& field) const
{
    if (field == Field::hensaihyo)
        return hensaihyo_->text();
    const QLineEdit* edit = fields_.value(field);
    return edit ? edit->text() : QString();
}

void Form1::setText(const QString& field, const QString& text)
{
    if (field == Field::hensaihyo) {
        hensaihyo_->setText(text);
    } else if (QLineEdit* edit = fields_.value(field)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
}

ScheduleActions& Form1::scheduleActions()
{
    return hensaihyo_->actions();
}

WindowValues& Form1::values()
{
    return values_;
}

void Form1::OpenNewIE(const QString& URLx)
{
    QDesktopServices::openUrl(QUrl(URLx));
}
