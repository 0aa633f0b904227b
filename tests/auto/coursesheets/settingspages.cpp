// SPDX-License-Identifier: LGPL-2.1-or-later
// The settings window: its frame and navigation column, the settings pages, the speaker and
// microphone test pages and the teen-mode password page.

#include "qtversions.h"
#include "screensheets.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

#include <cmath>

namespace {

// Resource paths of the four style sheets. The rows table at the end reads them while it is being
// constructed, and objects at namespace scope in one source file are initialised from top to
// bottom, so these paths, like White and the two picture directories, have to stay above it.
const QString Frame = QStringLiteral(":/im/qss/settings/AccountSettingsWidget.qss");
const QString Pages = QStringLiteral(":/im/qss/settings/SettingsBaseWidget.qss");
const QString DeviceCheck = QStringLiteral(":/im/qss/settings/DeviceCheckBaseWidget.qss");
const QString TeenPassword = QStringLiteral(":/im/qss/settings/TeenageModePasswordWidget.qss");

// Text for the buttons and for the labels whose text colour is read back from pixels.
const QString Blocks = blocks(8);
// The ground assumed behind translucent button colours: the table passes it to over() to work out
// the opaque colour that a pixel should show.
const QColor White(0xFF, 0xFF, 0xFF);

// Takes alpha from 0 to 255, unlike rgbaF(), which the table calls with a fraction such as 0.03.
// Alpha 25 is just under 0.1: for the value 26 over white it takes about 22 off 255, leaving
// roughly 233 in each channel.
QColor rgba(int r, int g, int b, int alpha)
{
    return QColor(r, g, b, alpha);
}

// Calling it with a file name gives the value to expect from Read::picture(), as the radio button
// rows do.
const PictureDirectory chat(":/im/images/chat/");

// Supplies the picture part of the text that segments() returns; the volume rows append " 4/6" to
// it.
const PictureDirectory wizard(":/LaunchWizard/Images/");

// ---- Readings -----------------------------------------------------------------------------

QString cornerColours(const QColor &topLeft, const QColor &topRight, const QColor &bottomRight,
                      const QColor &bottomLeft)
{
    // One string holds all four colours, so a single comparison covers the four corners and a
    // mismatch shows which of them differ. The argument order is clockwise from the top left and
    // must stay the same as in corners(), because the table builds its expected values with this
    // function too.
    return QStringList(
               {describe(topLeft), describe(topRight), describe(bottomRight), describe(bottomLeft)})
        .join(QLatin1Char(' '));
}

// The colours of the four corner pixels, clockwise from the top left.
QVariant corners(QWidget *, const QImage &image)
{
    // Pixel indices end at size minus one: an image 400 wide and 280 high is read at columns 0 and
    // 399 and rows 0 and 279. A corner that is rounded off does not cover its outermost pixel, so
    // the colour behind the widget shows there; a square corner shows the widget's own colour.
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    return cornerColours(image.pixelColor(0, 0), image.pixelColor(r, 0), image.pixelColor(r, b),
                         image.pixelColor(0, b));
}

QVariant radius(QWidget *, const QImage &image)
{
    // Measures the top left corner alone, so a sheet that gave the other corners a different
    // radius would still pass.
    return Read::cornerRadiusOf(image, Qt::TopLeftCorner, 32);
}

// A service badge as a whole: text colour on ground, text size and corner radius.
QVariant badge(QWidget *widget, const QImage &image)
{
    // The most frequent colour of the image is taken as the ground. Handing it back as the second
    // argument below makes the next call yield the text colour instead, which relies on the ground
    // covering more pixels than the text.
    const QColor ground = dominantColour(image);
    // The first arg() call fills %1 and %2 together, and the two that follow fill %3 and %4. A
    // gold badge reads "#d1a366 on #f9f5f0, 12px, radius 12". pixelSize() is -1 for a font whose
    // size was set in points, so the sheet has to size the text in pixels to match.
    return QStringLiteral("%1 on %2, %3px, radius %4")
        .arg(describe(dominantColour(image, ground)), describe(ground))
        .arg(widget->font().pixelSize())
        .arg(Read::cornerRadiusOf(image, Qt::TopLeftCorner, 32));
}

// A segmented meter: the picture its segments show, the width of a segment and the gap after it,
// along the middle row of the meter.
QVariant segments(QWidget *, const QImage &image)
{
    // The picture is identified first, because its colour decides below which pixels count as lit.
    const QString shown = StandIns::shownIn(image);
    const QColor segment = StandIns::colour(shown);
    const int y = image.height() / 2;
    // Both maps go from a length in pixels to the number of runs of that length: widths for lit
    // runs, gaps for unlit ones.
    QMap<int, int> widths;
    QMap<int, int> gaps;
    int run = 0;
    bool lit = false;
    // Runs one step past the last pixel so that a run touching the right edge is closed as well.
    // The bounds test comes first in the condition below, so that extra step never reads a pixel
    // outside the image.
    for (int x = 0; x <= image.width(); ++x) {
        const bool on = x < image.width() && near(image.pixelColor(x, y), segment);
        // A run ends where lit changes to unlit or back, or at the end of the image. Nothing has
        // been counted yet at x = 0, so no run can end there. With 4 lit and 6 unlit pixels, x = 4
        // records a width of 4 and x = 10 a gap of 6.
        if (x > 0 && (on != lit || x == image.width())) {
            // Lit runs are counted wherever they end, even when cut short by the edge. An unlit
            // run counts as a gap only if it stops before the right edge and is shorter than half
            // the image. With the bar at 60 of 100 the empty tail reaches the edge, so it is not
            // mistaken for a gap.
            if (lit)
                ++widths[run];
            else if (x < image.width() && run < image.width() / 2)
                ++gaps[run];
            // The increment at the end of the loop then counts the current pixel as the first of
            // the new run, which keeps run equal to the run's length.
            run = 0;
        }
        lit = on;
        ++run;
    }
    // Picks the length that occurs most often, so one clipped segment at an edge does not change
    // the reading: one run of 2 and twelve of 4 give 4. QMap iterates in ascending order and the
    // comparison is strict, so the shorter length wins a tie. An empty map gives -1, which then
    // appears in the result.
    const auto mostCommon = [](const QMap<int, int> &counts) {
        int best = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (best < 0 || it.value() > counts.value(best))
                best = it.key();
        }
        return best;
    };
    return QStringLiteral("%1 %2/%3").arg(shown).arg(mostCommon(widths)).arg(mostCommon(gaps));
}

// Whether a label takes the same text colour and font as an unnamed label beside it.
QVariant likeItsUnnamedSibling(QWidget *widget, const QImage &image)
{
    // Needs a screen built by passwordPage() with a label name, since that is what creates
    // plainLabel. The result is used without a null check, so this reading cannot be combined with
    // the other screens.
    auto *sibling = widget->parentWidget()->findChild<QLabel *>(QStringLiteral("plainLabel"));
    QWidget *window = widget->window();
    // Grabs the window at the sibling's place, so that whatever the window paints behind the label
    // is in the picture. grab() on the window expects window coordinates, hence the mapTo().
    const QImage plain
        = window->grab(QRect(sibling->mapTo(window, QPoint(0, 0)), sibling->size())).toImage();
    // The inner call finds the ground and the outer one the most frequent colour besides it, which
    // is the text. Both labels are measured in the same way so that they can be compared.
    const QColor text = dominantColour(image, dominantColour(image));
    const QColor plainText = dominantColour(plain, dominantColour(plain));
    // Colours are compared with near() but fonts exactly. When something differs, the returned
    // text carries the colour and size found, so a failing row tells what was applied instead of
    // merely that something was.
    if (!near(text, plainText) || widget->font() != sibling->font())
        return QStringLiteral("styled: %1, %2px")
            .arg(describe(text))
            .arg(widget->font().pixelSize());
    return QStringLiteral("unstyled");
}

// ---- Screens ------------------------------------------------------------------------------

// The settings window with its navigation column; one entry, on show if @p selected.
std::function<QWidget *(Screen &)> navigationEntry(bool label, bool selected)
{
    // The lambda runs after navigationEntry() has returned, so it holds its own copies of both
    // flags.
    return [label, selected](Screen &screen) -> QWidget * {
        QWidget *window = screen.top("AccountSettingsWidget");
        auto *column = screen.add<QWidget>(window, QStringLiteral("leftButtonWidget"),
                                           QRect(0, 0, 200, 360));
        // The label is a child of the button, and its rectangle is relative to the button rather
        // than to the window.
        auto *button
            = screen.add<QPushButton>(column, QStringLiteral("leftButton"), QRect(12, 60, 176, 40));
        auto *text
            = screen.add<QLabel>(button, QStringLiteral("leftTextLabel"), QRect(40, 0, 120, 40));
        text->setText(QStringLiteral("\u2588\u2588\u2588\u2588"));
        // The button and the label each carry the property, because the rows read the ground from
        // the one and the font weight from the other.
        button->setProperty("selected", selected);
        text->setProperty("selected", selected);
        // Chooses the widget that the row reads. QLabel and QPushButton pointers have no common
        // type in a conditional expression, so one side is cast to the shared base class.
        return label ? static_cast<QWidget *>(text) : button;
    };
}

// The client leaves the page: the entry is no longer on show.
void deselect(QWidget *widget)
{
    // Qt does not evaluate property selectors again when a dynamic property changes, so the old
    // look would stay without the repolish, which has to come after the change. Only the widget
    // passed in is altered: a label loses the property while its button keeps it.
    widget->setProperty("selected", false);
    repolish(widget);
}

QWidget *settingsWindow(Screen &screen)
{
    // A bare window is enough here, as its row looks at nothing but the four corner pixels.
    return screen.top("AccountSettingsWidget");
}

// A settings page scrolling in its scroll area.
std::function<QWidget *(Screen &)> scrollingPage(const char *pageClass, const QString &areaName)
{
    // The lambda keeps the pageClass pointer and not a copy of the characters, so callers must
    // pass a string that outlives the table, such as a literal. areaName is copied.
    return [pageClass, areaName](Screen &screen) -> QWidget * {
        QWidget *page = screen.top(pageClass);
        auto *area = screen.addClient<QScrollArea>("TavScrollArea", page, areaName,
                                                   QRect(40, 40, 400, 280));
        // Lets the scroll area stretch its content over the whole viewport. The content widget has
        // no layout and no size of its own, so without this it would not follow the area's size.
        area->setWidgetResizable(true);
        // Created without a parent because setWidget() hands ownership to the scroll area, which
        // deletes it.
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("contentWidget"));
        area->setWidget(content);
        // The area is returned instead of the page, so the corners compared are those of the area.
        return area;
    };
}

// A push button of a page, on the page's white content (on the page itself for the teen-mode
// password page, which is white); the client sets its text.
std::function<QWidget *(Screen &)> pageButton(const char *pageClass, const QString &name,
                                              const char *rowClass = nullptr)
{
    // As in scrollingPage(), pageClass and rowClass are kept as plain pointers and must be
    // literals or live as long.
    return [pageClass, name, rowClass](Screen &screen) -> QWidget * {
        QWidget *page = screen.top(pageClass);
        // Compares the characters, not the pointers, since equal literals need not share an
        // address.
        QWidget *parent = qstrcmp(pageClass, "TeenageModePasswordWidget") == 0
            ? page
            : screen.add<QWidget>(page, QStringLiteral("contentWidget"), QRect(0, 0, 480, 360));
        // Puts a widget of the given class between the content and the button, as the normalBtn
        // rows ask for. The button is 48 high and starts at 16, so it sits centred in the row's 80
        // pixels.
        if (rowClass)
            parent = screen.addClient(rowClass, parent, QString(), QRect(0, 100, 480, 80));
        auto *button = screen.add<QPushButton>(parent, name, QRect(20, 16, 160, 48));
        // Gives Read::second() some text pixels to find in the rows that check a text colour.
        button->setText(Blocks);
        return button;
    };
}

// The service badge of a settings page, with its ServiceType if given.
std::function<QWidget *(Screen &)> serviceBadge(const QVariant &serviceType)
{
    // Taking a QVariant lets the table pass the string "2", the integers 10 and 16, or nothing at
    // all.
    return [serviceType](Screen &screen) -> QWidget * {
        QWidget *page = screen.top("SettingsBaseWidget");
        auto *label
            = screen.add<QLabel>(page, QStringLiteral("serviceTypeLabel"), QRect(20, 20, 120, 40));
        // Centring moves the text off the left edge, away from the top left corner where badge()
        // measures the radius.
        label->setAlignment(Qt::AlignCenter);
        label->setText(QStringLiteral("\u2588\u2588\u2588\u2588"));
        // An invalid QVariant leaves the property unset, which is the case of a page that does not
        // know its service yet.
        if (serviceType.isValid())
            label->setProperty("ServiceType", serviceType);
        return label;
    };
}

// The client learns the service once the page is shown.
std::function<void(QWidget *)> setServiceType(const QString &type)
{
    // Applied to a badge built without a ServiceType, this must lead to the same reading as a
    // badge that had "2" from the start.
    return [type](QWidget *widget) {
        widget->setProperty("ServiceType", type);
        repolish(widget);
    };
}

// A check row of the device check results, with its status.
std::function<QWidget *(Screen &)> checkStatus(const QVariant &status)
{
    // The label sits inside a DeviceCheckItemWidget and not directly on the page, so selectors
    // that go through that class can apply to it.
    return [status](Screen &screen) -> QWidget * {
        QWidget *page = screen.top("SettingsBaseWidget");
        QWidget *row
            = screen.addClient("DeviceCheckItemWidget", page, QString(), QRect(0, 0, 480, 80));
        auto *label = screen.add<QLabel>(row, QStringLiteral("checkStatusTextLabel"),
                                         QRect(20, 16, 200, 48));
        label->setText(Blocks);
        // An invalid status leaves the property off; the rows below pass a string each time.
        if (status.isValid())
            label->setProperty("CheckStatus", status);
        return label;
    };
}

// Changes the status of a label that is already on show. Going from "Uncheck" to "Abnormal" must
// take the text from #BBBBBB to #F04438, which needs the repolish after the property is set.
std::function<void(QWidget *)> setCheckStatus(const QString &status)
{
    return [status](QWidget *widget) {
        widget->setProperty("CheckStatus", status);
        repolish(widget);
    };
}

// The speaker test page's radio button (indicator only).
QWidget *soundRadioButton(Screen &screen)
{
    // No text is set, so the indicator is all there is to draw. Whether it is checked or disabled
    // comes from the state given in the row.
    QWidget *page = screen.top("DeviceCheckBaseWidget");
    return screen.add<QRadioButton>(page, QStringLiteral("soundRadioButton"),
                                    QRect(20, 20, 40, 40));
}

// One bar of the volume meter at @p value of 100.
std::function<QWidget *(Screen &)> volumeBar(const QString &name, int value)
{
    return [name, value](Screen &screen) -> QWidget * {
        QWidget *page = screen.top("DeviceCheckBaseWidget");
        auto *bar = screen.add<QProgressBar>(page, name, QRect(20, 20, 200, 16));
        // The percentage text would otherwise be painted over the middle row of pixels that
        // segments() scans.
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        // At 60 of 100 a bar 200 wide is filled for about 120 pixels, leaving an unlit tail; at
        // 100 the segments run the full width.
        bar->setValue(value);
        return bar;
    };
}

// The teen-mode password page, named @p pageName, holding a label named @p labelName beside an
// unnamed one; the row reads the page or the named label.
std::function<QWidget *(Screen &)> passwordPage(const QString &pageName, const QString &labelName)
{
    // An empty labelName gives the bare page, which suits the rows that read its ground. pageName
    // becomes the name of the page itself, so one name can be tried on the page in one row and on
    // a label inside it in another.
    return [pageName, labelName](Screen &screen) -> QWidget * {
        QWidget *page = screen.top("TeenageModePasswordWidget", pageName);
        if (labelName.isEmpty())
            return page;
        auto *label = screen.add<QLabel>(page, labelName, QRect(20, 20, 200, 40));
        label->setText(Blocks);
        // Has the same text and size as the label above, so a difference between them can only
        // come from styling. The name plainLabel is how likeItsUnnamedSibling() finds it.
        auto *plain
            = screen.add<QLabel>(page, QStringLiteral("plainLabel"), QRect(20, 80, 200, 40));
        plain->setText(Blocks);
        return label;
    };
}

// The first list ties each top-level class to its sheet. In the second, a title is followed by the
// sheet, the function that builds the screen, the mouse or widget state, the reading, the expected
// value and, after an empty pair of braces, a step such as deselect for changes made after
// showing. Pressed rows combine Hover with Pressed. Expected translucent colours go through
// over(), since a grabbed pixel is already blended; the disabled nextBtn text is blended over that
// button's #D9FFE0, not over white.
const ScreenTables::Rows rows(
    {
        {"AccountSettingsWidget", {Frame, false, true, 13, 13, 25}},
        {"SettingsBaseWidget", {Pages, false, false, 118, 136, 370}},
        {"DeviceCheckBaseWidget", {DeviceCheck, true, false, 29, 33, 67}},
        {"TeenageModePasswordWidget", {TeenPassword, false, false, 11, 12, 42}},
    },
    {
        // Settings window frame.
        {"AccountSettingsWidget: the white window has rounded corners",
         {Frame, settingsWindow, Normal, corners,
          cornerColours(ScreenHost::ground(), ScreenHost::ground(), ScreenHost::ground(),
                        ScreenHost::ground())}},
        {"AccountSettingsWidget: the entry on show keeps its #F5F5F5 ground without the mouse",
         {Frame, navigationEntry(false, true), Normal, Read::ground(), QColor(0xF5, 0xF5, 0xF5)}},
        {"AccountSettingsWidget: the entry on show has its label at weight 600",
         {Frame, navigationEntry(true, true), Normal, Read::fontWeight(), fontWeightOfCss(600)}},
        {"AccountSettingsWidget: an entry no longer on show is back on the window's white",
         {Frame, navigationEntry(false, true), Normal, Read::ground(), White, {}, deselect}},
        {"AccountSettingsWidget: an entry no longer on show has its label at normal weight",
         {Frame,
          navigationEntry(true, true),
          Normal,
          Read::fontWeight(),
          int(QFont::Normal),
          {},
          deselect}},

        // Settings pages: the page and its right-hand corners.
        {"SettingsBaseWidget: the page is white with rounded right-hand corners",
         {Pages, scrollingPage("SettingsBaseWidget", QStringLiteral("settingScrollArea")), Normal,
          corners, cornerColours(White, ScreenHost::ground(), ScreenHost::ground(), White)}},

        // Settings pages: the service badge by ServiceType.
        {"SettingsBaseWidget: ServiceType 2 is a gold badge",
         {Pages, serviceBadge(QStringLiteral("2")), Normal, badge,
          QStringLiteral("#d1a366 on #f9f5f0, 12px, radius 12")}},
        {"SettingsBaseWidget: ServiceType 2 learnt after showing is a gold badge",
         {Pages,
          serviceBadge(QVariant()),
          Normal,
          badge,
          QStringLiteral("#d1a366 on #f9f5f0, 12px, radius 12"),
          {},
          setServiceType(QStringLiteral("2"))}},
        {"SettingsBaseWidget: ServiceType 10 is a green badge in 9px text",
         {Pages, serviceBadge(10), Normal, badge,
          QStringLiteral("#1eba55 on #ecf7f0, 9px, radius 12")}},
        {"SettingsBaseWidget: ServiceType 16 is the plain grey badge",
         {Pages, serviceBadge(16), Normal, badge,
          QStringLiteral("#818181 on #f5f5f5, 9px, radius 11")}},
        {"SettingsBaseWidget: without a ServiceType the badge is plain grey",
         {Pages, serviceBadge(QVariant()), Normal, badge,
          QStringLiteral("#818181 on #f5f5f5, 9px, radius 11")}},

        // Settings pages: the device check status.
        {"SettingsBaseWidget: an Abnormal check is red #F04438",
         {Pages, checkStatus(QStringLiteral("Abnormal")), Normal, Read::second(),
          QColor(0xF0, 0x44, 0x38)}},
        {"SettingsBaseWidget: a Normal check is green #109443",
         {Pages, checkStatus(QStringLiteral("Normal")), Normal, Read::second(),
          QColor(0x10, 0x94, 0x43)}},
        {"SettingsBaseWidget: an unchecked device is #BBBBBB",
         {Pages, checkStatus(QStringLiteral("Uncheck")), Normal, Read::second(),
          QColor(0xBB, 0xBB, 0xBB)}},
        {"SettingsBaseWidget: a check that turns Abnormal after showing turns red",
         {Pages,
          checkStatus(QStringLiteral("Uncheck")),
          Normal,
          Read::second(),
          QColor(0xF0, 0x44, 0x38),
          {},
          setCheckStatus(QStringLiteral("Abnormal"))}},

        // Settings pages: the pill buttons in their states.
        {"SettingsBaseWidget: greenBtn is a #2EE066 pill",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("greenBtn")), Normal,
          Read::ground(), QColor(0x2E, 0xE0, 0x66)}},
        {"SettingsBaseWidget: greenBtn has a 22px radius",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("greenBtn")), Normal, radius, 22}},
        {"SettingsBaseWidget: a hovered greenBtn turns #58ED82",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("greenBtn")), Hover,
          Read::ground(), QColor(0x58, 0xED, 0x82)}},
        {"SettingsBaseWidget: a pressed greenBtn turns #1EBA55",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("greenBtn")), Hover | Pressed,
          Read::ground(), QColor(0x1E, 0xBA, 0x55)}},
        {"SettingsBaseWidget: a disabled greenBtn turns rgba(26, 26, 26, 25)",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("greenBtn")), Disabled,
          Read::ground(), over(rgba(26, 26, 26, 25), White)}},
        {"SettingsBaseWidget: a disabled greenBtn has white text",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("greenBtn")), Disabled,
          Read::second(), White}},
        {"SettingsBaseWidget: grayBtn is rgba(26, 26, 26, 12)",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("grayBtn")), Normal,
          Read::ground(), over(rgba(26, 26, 26, 12), White)}},
        {"SettingsBaseWidget: a hovered grayBtn lightens to rgba(26, 26, 26, 7)",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("grayBtn")), Hover, Read::ground(),
          over(rgba(26, 26, 26, 7), White)}},
        {"SettingsBaseWidget: a pressed grayBtn darkens to rgba(26, 26, 26, 25)",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("grayBtn")), Hover | Pressed,
          Read::ground(), over(rgba(26, 26, 26, 25), White)}},
        {"SettingsBaseWidget: a disabled nextStepButton turns #D9FFE0",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("nextStepButton")), Disabled,
          Read::ground(), QColor(0xD9, 0xFF, 0xE0)}},
        {"SettingsBaseWidget: a disabled nextStepButton has #A5D2AD text",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("nextStepButton")), Disabled,
          Read::second(), QColor(0xA5, 0xD2, 0xAD)}},
        {"SettingsBaseWidget: a disabled editDoneBtn turns #F5F5F5",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("editDoneBtn")), Disabled,
          Read::ground(), QColor(0xF5, 0xF5, 0xF5)}},
        {"SettingsBaseWidget: a disabled editDoneBtn keeps its #1A1A1A text",
         {Pages, pageButton("SettingsBaseWidget", QStringLiteral("editDoneBtn")), Disabled,
          Read::second(), QColor(0x1A, 0x1A, 0x1A)}},
        {"SettingsBaseWidget: a hovered normalBtn lightens to rgba(26, 26, 26, 0.03)",
         {Pages,
          pageButton("SettingsBaseWidget", QStringLiteral("normalBtn"), "SettingsItemWidget"),
          Hover, Read::ground(), over(rgbaF(26, 26, 26, 0.03), White)}},
        {"SettingsBaseWidget: a pressed normalBtn, hovered too, shows rgba(26, 26, 26, 0.1)",
         {Pages,
          pageButton("SettingsBaseWidget", QStringLiteral("normalBtn"), "SettingsItemWidget"),
          Hover | Pressed, Read::ground(), over(rgbaF(26, 26, 26, 0.1), White)}},

        // Speaker and microphone test pages.
        {"DeviceCheckBaseWidget: the page is white with rounded right-hand corners",
         {DeviceCheck, scrollingPage("DeviceCheckBaseWidget", QStringLiteral("checkScrollArea")),
          Normal, corners,
          cornerColours(White, ScreenHost::ground(), ScreenHost::ground(), White)}},
        {"DeviceCheckBaseWidget: grayBtn is a flat #F5F5F5 pill, hovered or pressed",
         {DeviceCheck, pageButton("DeviceCheckBaseWidget", QStringLiteral("grayBtn")),
          Hover | Pressed, Read::ground(), QColor(0xF5, 0xF5, 0xF5)}},
        {"DeviceCheckBaseWidget: a disabled grayBtn has #BDBDBD text",
         {DeviceCheck, pageButton("DeviceCheckBaseWidget", QStringLiteral("grayBtn")), Disabled,
          Read::second(), QColor(0xBD, 0xBD, 0xBD)}},
        {"DeviceCheckBaseWidget: a checked soundRadioButton shows radiobutton_checked",
         {DeviceCheck, soundRadioButton, Checked, Read::picture(),
          chat("radiobutton_checked.svg")}},
        {"DeviceCheckBaseWidget: a checked, disabled soundRadioButton shows its disabled picture",
         {DeviceCheck, soundRadioButton, Checked | Disabled, Read::picture(),
          chat("radiobutton_checked_disabled.svg")}},
        {"DeviceCheckBaseWidget: a disabled soundRadioButton shows radiobutton_unchecked_disabled",
         {DeviceCheck, soundRadioButton, Disabled, Read::picture(),
          chat("radiobutton_unchecked_disabled.svg")}},
        {"DeviceCheckBaseWidget: the lit volume segments are 4 wide, 6 apart",
         {DeviceCheck, volumeBar(QStringLiteral("volumeIntensity"), 60), Normal, segments,
          wizard("chunk_front.png") + QStringLiteral(" 4/6")}},
        {"DeviceCheckBaseWidget: the unlit volume segments are 4 wide, 6 apart",
         {DeviceCheck, volumeBar(QStringLiteral("volumeIntensityBackground"), 100), Normal,
          segments, wizard("chunk_back.png") + QStringLiteral(" 4/6")}},

        // Teen-mode password page.
        {"TeenageModePasswordWidget: the page is white",
         {TeenPassword, passwordPage(QString(), QString()), Normal, Read::ground(), White}},
        {"TeenageModePasswordWidget: a page named forgetPasswordLabel is transparent",
         {TeenPassword, passwordPage(QStringLiteral("forgetPasswordLabel"), QString()), Normal,
          Read::ground(), ScreenHost::ground()}},
        {"TeenageModePasswordWidget: a label named forgetPasswordLabel inside is not styled",
         {TeenPassword, passwordPage(QString(), QStringLiteral("forgetPasswordLabel")), Normal,
          likeItsUnnamedSibling, QStringLiteral("unstyled")}},
        {"TeenageModePasswordWidget: a disabled nextBtn turns #D9FFE0",
         {TeenPassword, pageButton("TeenageModePasswordWidget", QStringLiteral("nextBtn")),
          Disabled, Read::ground(), QColor(0xD9, 0xFF, 0xE0)}},
        {"TeenageModePasswordWidget: a disabled nextBtn has rgba(26, 26, 26, 0.3) text",
         {TeenPassword, pageButton("TeenageModePasswordWidget", QStringLiteral("nextBtn")),
          Disabled, Read::second(), over(rgbaF(26, 26, 26, 0.3), QColor(0xD9, 0xFF, 0xE0))}},
    });

} // namespace
