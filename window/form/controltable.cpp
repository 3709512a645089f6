/*
 * Holds the form's layout as data: one table describes the controls, a second pairs captions with
 * fields. Form1 walks the first to create each control, naming it by its row and placing it
 * through ToPixels(), then walks the second to make each label the buddy of its field. That second
 * walk finds the labels by object name, so it has to come after the first, and a name must be the
 * same in both tables.
 */
#include "controltable.h"

#include "fieldnames.h"

using namespace Field;
using Kind = ControlKind;

const QList<ControlDesign>& ControlTable()
{
    // Row order is creation order and so the focus chain: Text12 comes after the other fields,
    // though it sits level with Text3 at 720 twips. Form1 connects Command1 to the calculation and
    // any other button to the schedule, so a new button row needs its own case there.
    static const QList<ControlDesign> table = {
        {QStringLiteral("Label1"), Kind::Label, QStringLiteral("借入金"), {600, 1080, 735, 255}},
        {QStringLiteral("Label2"), Kind::Label, QStringLiteral("年利（％）"), {480, 360, 855, 255}},
        {QStringLiteral("Label4"), Kind::Label, QStringLiteral("返済期間"), {480, 720, 735, 255}},
        {Text5_0, Kind::InputField, {}, {1320, 1080, 1215, 270}, QStringLiteral("借入金")},
        {Text1_1, Kind::InputField, {}, {1320, 360, 1215, 270}, QStringLiteral("年利（％）")},
        {Text3, Kind::InputField, {}, {1320, 720, 375, 270}, QStringLiteral("返済期間")},
        {QStringLiteral("Label3"), Kind::Label, QStringLiteral("返済額（月）"), {2760, 360, 975, 255}},
        {Text2, Kind::ResultField, {}, {3840, 360, 1215, 270}, QStringLiteral("返済額（月）")},
        {QStringLiteral("Label14"), Kind::Label, QStringLiteral("ﾎﾞｰﾅｽ返済額"), {2640, 720, 1095, 255}},
        {Text4, Kind::ResultField, {}, {3840, 720, 1215, 270}, QStringLiteral("ﾎﾞｰﾅｽ返済額")},
        {QStringLiteral("Label15"), Kind::Label, QStringLiteral("うちﾎﾞｰﾅｽ時"), {240, 1440, 1095, 255}},
        {Text7, Kind::InputField, {}, {1320, 1440, 1215, 270}, QStringLiteral("うちﾎﾞｰﾅｽ時")},
        {QStringLiteral("Label5"), Kind::Label, QStringLiteral("年間返済額"), {2760, 1080, 975, 255}},
        {Text6_1, Kind::ResultField, {}, {3840, 1080, 1215, 270}, QStringLiteral("年間返済額")},
        {QStringLiteral("Label6"), Kind::Label, QStringLiteral("累積返済額"), {2760, 1440, 975, 255}},
        {Text8, Kind::ResultField, {}, {3840, 1440, 1215, 270}, QStringLiteral("累積返済額")},
        {QStringLiteral("Command1"), Kind::Button, QStringLiteral("計算"), {1320, 1920, 1215, 255}},
        {Text9, Kind::InputField, {}, {1320, 2520, 735, 270}, QStringLiteral("初回返済日"), true},
        {QStringLiteral("Label8"), Kind::Label, QStringLiteral("年"), {2040, 2520, 375, 255}},
        {Text10, Kind::InputField, {}, {2280, 2520, 375, 270}, QStringLiteral("初回返済日（月）"), true},
        {QStringLiteral("Label9"), Kind::Label, QStringLiteral("月"), {2640, 2520, 255, 255}},
        {Text11, Kind::InputField, {}, {2880, 2520, 375, 270}, QStringLiteral("初回返済日（日）"), true},
        {QStringLiteral("Label10"), Kind::Label, QStringLiteral("日"), {3240, 2520, 375, 255}},
        {QStringLiteral("Label11"), Kind::Label, QStringLiteral("初回返済日"), {240, 2520, 975, 255}},
        {QStringLiteral("Command2"), Kind::Button, QStringLiteral("返済票表示→"), {3720, 2520, 1335, 255}},
        {hensaihyo, Kind::ScheduleView, {}, {5160, 360, 7575, 5055}, QStringLiteral("返済票")},
        {QStringLiteral("Label7"), Kind::LinkLabel, QStringLiteral("ズイレム"), {10800, 5520, 1935, 255}},
        {QStringLiteral("Picture1"), Kind::Banner, {}, {9600, 6000, 3015, 855}, QStringLiteral("ズイレム")},
        {QStringLiteral("Label12"), Kind::Label, QStringLiteral("年"), {1680, 840, 255, 255}},
        {Text12, Kind::InputField, {}, {1920, 720, 375, 270}, QStringLiteral("返済期間（ヶ月）")},
        {QStringLiteral("Label13"), Kind::Label, QStringLiteral("ヶ月"), {2280, 840, 375, 255}},
    };
    return table;
}

const QList<CaptionOf>& Captions()
{
    // Each label here must have a label row in ControlTable(), since Form1 uses the one it finds
    // straight away. Label11 heads the whole date but can be buddy to one field, Text9; Text10 and
    // Text11 rely on their accessible names.
    static const QList<CaptionOf> captions = {
        {QStringLiteral("Label1"), Text5_0}, {QStringLiteral("Label2"), Text1_1}, {QStringLiteral("Label4"), Text3},
        {QStringLiteral("Label3"), Text2},   {QStringLiteral("Label14"), Text4},  {QStringLiteral("Label15"), Text7},
        {QStringLiteral("Label5"), Text6_1}, {QStringLiteral("Label6"), Text8},   {QStringLiteral("Label11"), Text9},
        {QStringLiteral("Label13"), Text12},
    };
    return captions;
}

QRect ToPixels(const QRect& twips)
{
    // Integer division drops any remainder. The table's values are all multiples of 15, so none is
    // lost: a field at x 1320 and 1215 wide lands at pixel 88, 81 wide. Keep new rows on that
    // grid, or edges can shift by part of a pixel.
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}
