/*
 * Builds the loan form from the control table and stands behind the FieldStore interface through
 * which the form's texts are read and written. The constructor creates one widget per table entry
 * through CreateControl, and CreateField registers each line edit in fields_ under its table name.
 * text() and setText() find the widget again by that name, so the names in the table and the Field
 * constants have to agree. The two buttons pass the form itself to Calculate and ShowSchedule.
 */
#include "form1.h"

#include "calculation.h"
#include "clicklabel.h"
#include "controltable.h"
#include "designedtexts.h"
#include "fieldnames.h"
#include "publisherurl.h"
#include "schedule.h"
#include "scheduleview.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

Form1::Form1(const QString& scheduleDirectory, QWidget* parent)
    : QWidget(parent),
      scheduleDirectory_(scheduleDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : scheduleDirectory)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ヌモリカ"));
    setWindowIcon(QIcon(QStringLiteral(":/numorika.png")));
    resize(ToPixels(ClientTwips).size());

    // Created in tab order, so the focus chain follows the table.
    for (const ControlSpec& spec : ControlTable()) {
        QWidget* control = CreateControl(spec);
        control->setObjectName(spec.name);
        control->setGeometry(ToPixels(spec.twips));
    }
    // Needs the loop above to have run: fields_ gives null for a name it lacks, so the table must
    // hold an input or result field named Text5_0.
    fields_.value(Field::Text5_0)->setFocus();
}

QWidget* Form1::CreateControl(const ControlSpec& spec)
{
    // Each kind returns from its own case, and there is no default, so a new ControlKind needs a
    // case here; running past the switch is undefined behaviour.
    switch (spec.kind) {
    case ControlKind::Label:
        return CreateLabel(spec);
    case ControlKind::InputField:
    case ControlKind::ResultField:
        return CreateField(spec);
    case ControlKind::Button:
        return CreateButton(spec);
    case ControlKind::ScheduleView:
        return CreateScheduleView(spec);
    case ControlKind::LinkLabel:
        return CreateLink(spec);
    case ControlKind::Banner:
        return CreateBanner(spec);
    }
    Q_UNREACHABLE();
}

QWidget* Form1::CreateLabel(const ControlSpec& spec)
{
    return new QLabel(spec.caption, this);
}

QWidget* Form1::CreateField(const ControlSpec& spec)
{
    auto* field = new QLineEdit(InitialText(spec.name), this);
    field->setAlignment((spec.leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    field->setAccessibleName(spec.accessibleName);
    if (spec.kind == ControlKind::ResultField) {
        // Read-only stops typing only; setText() can still put a result in. The button colour as
        // the base shades the field so that it looks different from an input.
        field->setReadOnly(true);
        QPalette shaded = field->palette();
        shaded.setColor(QPalette::Base, shaded.color(QPalette::Button));
        field->setPalette(shaded);
    }
    // Names must be unique in the table: a second field with the same name would replace the first
    // here, and text() and setText() could no longer reach the first.
    fields_.insert(spec.name, field);
    return field;
}

QWidget* Form1::CreateButton(const ControlSpec& spec)
{
    auto* button = new QPushButton(spec.caption, this);
    button->setAutoDefault(false);
    // Command1 is told apart by name and every other button gets the schedule command, so a
    // further button in the table needs its own branch.
    if (spec.name == QLatin1String("Command1"))
        connect(button, &QPushButton::clicked, this, [this] { Calculate(*this); });
    else
        connect(button, &QPushButton::clicked, this, [this] { ShowSchedule(*this, scheduleDirectory_); });
    return button;
}

QWidget* Form1::CreateScheduleView(const ControlSpec& spec)
{
    // Kept in its own pointer because fields_ holds line edits only; text() and setText()
    // therefore test for this name before they look in fields_.
    hensaihyo_ = new ScheduleView(this);
    hensaihyo_->setAccessibleName(spec.accessibleName);
    hensaihyo_->setText(InitialText(spec.name));
    return hensaihyo_;
}

QWidget* Form1::CreateLink(const ControlSpec& spec)
{
    auto* link = new ClickLabel(spec.caption, this);
    link->setForegroundRole(QPalette::WindowText);
    link->setCursor(Qt::SizeAllCursor);
    connect(link, &ClickLabel::Click, this, [this] { OpenNewIE(PublisherUrl); });
    return link;
}

QWidget* Form1::CreateBanner(const ControlSpec& spec)
{
    auto* banner = new ClickLabel(this);
    banner->setPixmap(QPixmap(QStringLiteral(":/banner.png")));
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setBackgroundRole(QPalette::Base); // the system's window colour
    // Without this the background role has no effect, and the area the picture leaves free would
    // show the form's own colour.
    banner->setAutoFillBackground(true);
    banner->setAccessibleName(spec.accessibleName);
    connect(banner, &ClickLabel::Click, this, [this] { OpenNewIE(PublisherUrl); });
    return banner;
}

QString Form1::text(const QString& field) const
{
    if (field == Field::hensaihyo)
        return hensaihyo_->text();
    // An unknown name gives null and so an empty string, which a caller can't tell from a field
    // left empty.
    const QLineEdit* edit = fields_.value(field);
    return edit ? edit->text() : QString();
}

void Form1::setText(const QString& field, const QString& text)
{
    if (field == Field::hensaihyo) {
        hensaihyo_->setText(text);
    } else if (QLineEdit* edit = fields_.value(field)) {
        // QLineEdit leaves the cursor at the end of a new text, which scrolls a long one to its
        // tail; moving it to 0 shows the beginning. A name that is not in fields_ is ignored.
        edit->setText(text);
        edit->setCursorPosition(0);
    }
}

WindowValues& Form1::values()
{
    return values_;
}

void Form1::OpenNewIE(const QString& URLx)
{
    QDesktopServices::openUrl(QUrl(URLx));
}
