// SPDX-License-Identifier: LGPL-2.1-or-later
// The sibling stylesheets: the older style catalogue, the stand-alone scroll bars and the
// cloud-disk panel, each set on a screen of its own over the application-wide stylesheet.

#include "screensheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Ties each look to be proved to one table row: a sheet, a closure that builds the widget, a
// widget state, a reader and the value expected from it. The functions ahead of the table return
// closures that capture by value and build nothing until they are called with a Screen, so no
// widget exists while these constants are initialised. Rows read either through the shared Read
// helpers or through drawnAsUnstyled() and drawnHandleSize(), which work on the image handed to
// them. Initialisation within a source file follows definition order, so every constant that the
// table uses has to stay above it.
const QString OlderCatalogue = QStringLiteral(":/qss/TavLogin/GeneratedStyle.qss");
const QString ScrollBars = QStringLiteral(":/qss/global_QScrollBar.qss");
const QString CloudDisk
    = QStringLiteral(":/qss/resourceplugins/CloudDiskPlugin/CloudDiskStaticWidget.qss");

// The default text of withText(), for rows that read the colour of the writing. A row that reads
// only the ground leaves its widget without text.
const QString Blocks = blocks(4);

const QColor White(Qt::white);
// The accent that the normal looks share. The hovered QPushButton_NormalGreenBg4 row expects it as
// well, because that style does not change on hover.
const QColor Blue(0x57, 0x74, 0xF3);

using Builder = std::function<QWidget *(Screen &)>;
// An empty one stands for no further set-up. Calling an empty std::function throws, so the
// builders test it first.
template<class T> using SetUp = std::function<void(T *)>;

// Turns a file name into the expected value of a Read::picture() row. The cloud-disk rows spell
// out whole paths instead, because their pictures lie under other prefixes; resource paths are
// case-sensitive, so ":/images/" is not this directory.
const PictureDirectory images(":/Images/");

// --- Older catalogue ---

// A widget of type T whose `PropertyStyle` is @p style, on a plain screen.
template<class T>
Builder styled(const char *style, SetUp<T> setUp = {},
               const QRect &geometry = QRect(20, 20, 160, 48))
{
    // The closure runs long after styled() has returned, hence the capture by value. For `style`
    // that copies only the pointer, so callers must pass a string literal or something else that
    // lives as long as the table.
    return [=](Screen &screen) -> QWidget * {
        QWidget *top = screen.top();
        T *widget = screen.add<T>(top, QStringLiteral("styled"), geometry);
        // Set before setUp runs, because onBothSwitches() reads this property back.
        widget->setProperty("PropertyStyle", QLatin1String(style));
        if (setUp)
            setUp(widget);
        return widget;
    };
}

template<class T> SetUp<T> withText(const QString &text = Blocks)
{
    // The text is copied into the closure, so a temporary such as `Blocks + Blocks` may be passed.
    // T can be any widget class with a setText() that takes a QString.
    return [text](T *widget) { widget->setText(text); };
}

// A styled push button beside a button without any style name, to compare with.
Builder besideUnstyled(const char *style)
{
    return [style](Screen &screen) -> QWidget * {
        QWidget *top = screen.top();
        // The object name is what drawnAsUnstyled() searches for, and both buttons need the same
        // parent for that search to succeed. The size matters too: images of different sizes never
        // compare equal, so it has to match the size that the styled button gets by default.
        screen.add<QPushButton>(top, QStringLiteral("unstyled"), QRect(20, 100, 160, 48));
        auto *button = screen.add<QPushButton>(top, QStringLiteral("styled"));
        button->setProperty("PropertyStyle", QLatin1String(style));
        return button;
    };
}

// The same style name on the current catalogue's switch too, which the application-wide
// stylesheet styles.
SetUp<QPushButton> onBothSwitches()
{
    return [](QPushButton *button) {
        // Works only as a setUp of styled(), after the older switch has its value. Before that,
        // property() would return an invalid QVariant and the second switch would stay unset,
        // leaving the two sheets nothing to compete over.
        button->setProperty("PropertyStyle_Morvela", button->property("PropertyStyle"));
    };
}

// Whether the widget is drawn exactly as its unstyled sibling.
QVariant drawnAsUnstyled(QWidget *widget, const QImage &image)
{
    // The widget must come from besideUnstyled(): with another builder the search returns null,
    // and the next line dereferences the result.
    QWidget *unstyled = widget->parentWidget()->findChild<QWidget *>(QStringLiteral("unstyled"));
    QWidget *window = unstyled->window();
    // Grabbing the sibling's rectangle out of the window, not the sibling by itself, keeps
    // whatever its ancestors paint beneath it in the picture. The position is mapped to window
    // coordinates because grab() takes its rectangle in those of the widget it is called on.
    const QImage reference
        = window->grab(QRect(unstyled->mapTo(window, QPoint(0, 0)), unstyled->size())).toImage();
    // QImage counts images of different formats as unequal even when they look alike, so both are
    // brought to one format first. RGB32 also leaves alpha out of the comparison.
    return image.convertToFormat(QImage::Format_RGB32)
        == reference.convertToFormat(QImage::Format_RGB32);
}

// The application-wide stylesheet alone: the screen sets no sheet of its own.
QString nothing(const QString &)
{
    // Ignores its argument. The row that passes this function shows that the older style name
    // means nothing to the application-wide sheet, so the look in the neighbouring rows must come
    // from the screen's own sheet.
    return QString();
}

// A combo box of the older catalogue, with one item.
SetUp<QComboBox> withItem()
{
    // The first item added to an empty combo box becomes the current one. Its text is empty, so no
    // writing is drawn beside the arrow that the row looks for.
    return [](QComboBox *box) { box->addItem(QString()); };
}

// --- Scroll bars ---

// A scroll bar whose handle has its least length: its area scrolls a very long or wide content.
Builder scrollBarOf(Qt::Orientation orientation)
{
    return [orientation](Screen &screen) -> QWidget * {
        QWidget *top = screen.top();
        auto *area = screen.add<QScrollArea>(top, QStringLiteral("area"), QRect(20, 20, 300, 300));
        auto *content = new QWidget;
        // A handle's natural length is the bar's length times the visible share of the content:
        // about 300 * 300 / 100000, or 0.9 pixels, far below the 20 or 40 pixels expected, so the
        // sheet's minimum decides. The other side is 100 pixels, which fits into the 300-pixel
        // area and needs no second scroll bar.
        content->resize(orientation == Qt::Vertical ? QSize(100, 100000) : QSize(100000, 100));
        // The area takes ownership of the content, which was created without a parent. The
        // explicit size set beforehand is kept, since a scroll area does not resize its widget by
        // default.
        area->setWidget(content);
        return orientation == Qt::Vertical ? static_cast<QWidget *>(area->verticalScrollBar())
                                           : area->horizontalScrollBar();
    };
}

// A bare vertical scroll bar 10 pixels wide over the host's ground, its handle at the top.
Builder bareScrollBar()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *top = screen.top();
        auto *bar = screen.add<QScrollBar>(top, QStringLiteral("bar"), QRect(20, 20, 10, 300));
        bar->setOrientation(Qt::Vertical);
        // The value stays at the minimum, 0, which keeps the handle at the top. The rows rely on
        // that: the point (5, 10) is in the middle column of the 10-pixel bar, 10 pixels down, and
        // so inside even a 20-pixel handle.
        bar->setRange(0, 100000);
        // One step out of a range of 100000 would give a 300-pixel bar a handle of a few
        // thousandths of a pixel, so here too the sheet's minimum length applies.
        bar->setPageStep(1);
        return bar;
    };
}

// The size of the handle as drawn: the box of every pixel that differs from the bar's ground.
QVariant drawnHandleSize(QWidget *, const QImage &image)
{
    // Holds only while the track fills more of the image than the handle does, as with a 20-pixel
    // handle on a bar of about 300. A handle that filled most of the bar would itself be taken for
    // the ground.
    const QColor track = dominantColour(image);
    // Starts as a null rectangle, and uniting a null rectangle with another yields the other, so
    // the first differing pixel sets the box. If no pixel differs, the size returned is 0 by 0 and
    // the row fails.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!near(image.pixelColor(x, y), track))
                box |= QRect(x, y, 1, 1);
        }
    }
    // For a handle drawn in columns 3 to 6 and rows 0 to 19 the box is QRect(3, 0, 4, 20), giving
    // 4 by 20. The count is in image pixels, so the expected sizes hold for a device pixel ratio
    // of 1.
    return box.size();
}

// --- Cloud-disk panel ---

template<class T>
Builder inPanel(const QString &name, SetUp<T> setUp = {},
                const QRect &geometry = QRect(20, 20, 160, 48))
{
    // Unlike styled(), this sets no style property: the object name alone tells the parts apart.
    // The name is a QString, so the closure holds its own copy and the caller's may be a
    // temporary.
    return [=](Screen &screen) -> QWidget * {
        QWidget *top = screen.top();
        T *widget = screen.add<T>(top, name, geometry);
        if (setUp)
            setUp(widget);
        return widget;
    };
}

Builder panelPart(const char *name)
{
    // At 200 by 200 pixels, the coordinate 100 in the border rows falls halfway along an edge,
    // clear of the corners where two borders could meet.
    return inPanel<QWidget>(QLatin1String(name), {}, QRect(20, 60, 200, 200));
}

Builder toolButton(const char *name)
{
    return [name](Screen &screen) -> QWidget * {
        QWidget *top = screen.top();
        // The class name is passed beside the C++ type because Qt matches type selectors by class
        // name: one written for TavToolButton would not match a plain QToolButton.
        return screen.addClient<QToolButton>("TavToolButton", top, QLatin1String(name));
    };
}

const QColor Panel(0x2F, 0x2F, 0x2F);
// Only 12 levels per channel lighter than Panel (59 against 47), so a border row tells line from
// ground only if colours are compared more finely than that.
const QColor PanelLine(0x3B, 0x3B, 0x3B);

// The first list holds facts about each sheet, the second the looks: sheet, builder, state,
// reader, expected value and, in one row, a function that replaces the sheet. States combine with
// `|`. Negative pixel coordinates count from the far edge: -1 on a 200-pixel part is column 199,
// its right border. Translucent colours are expected as blended over the host's ground: 13 % black
// turns a ground channel of 200 into 174, and 10 % black turns it into 180.
const ScreenTables::Rows rows(
    {
        {"GeneratedStyle",
         {OlderCatalogue, false, true, -1, -1, -1, 24191, -1, {}, SheetFacts::NonAsciiComments}},
        {"global_QScrollBar", {ScrollBars, false, true, 10, 11, 30, 1292}},
        {"CloudDiskStaticWidget", {CloudDisk, false, false, 13, 13, 35, 1342}},
    },
    {
        // Older catalogue: the blue accent on the older switch.
        {"GeneratedStyle: a QPushButton_NormalGreenBg button is blue #5774F3",
         {OlderCatalogue, styled<QPushButton>("QPushButton_NormalGreenBg"), Normal, Read::ground(),
          Blue}},
        {"GeneratedStyle: a QPushButton_NormalGreenBg button is unstyled under the "
         "application-wide sheet alone",
         {OlderCatalogue, besideUnstyled("QPushButton_NormalGreenBg"), Normal, drawnAsUnstyled,
          true, nothing}},
        {"GeneratedStyle: on the screen's sheet the older look wins over the current one",
         {OlderCatalogue, styled<QPushButton>("QPushButton_NormalGreenBg", onBothSwitches()),
          Normal, Read::ground(), Blue}},
        {"GeneratedStyle: a hovered QPushButton_NormalGreenBg2 button is #4C6DF2",
         {OlderCatalogue, styled<QPushButton>("QPushButton_NormalGreenBg2"), Hover, Read::ground(),
          QColor(0x4C, 0x6D, 0xF2)}},
        {"GeneratedStyle: a hovered QPushButton_NormalGreenBg button writes #CAD5FF",
         {OlderCatalogue,
          styled<QPushButton>("QPushButton_NormalGreenBg", withText<QPushButton>(Blocks + Blocks)),
          Hover, Read::second(), QColor(0xCA, 0xD5, 0xFF)}},
        {"GeneratedStyle: a disabled QPushButton_NormalGreenBg3 button is grey #F4F4F4",
         {OlderCatalogue, styled<QPushButton>("QPushButton_NormalGreenBg3"), Disabled,
          Read::ground(), QColor(0xF4, 0xF4, 0xF4)}},
        {"GeneratedStyle: a hovered QPushButton_NormalGreenBg4 button stays #5774F3",
         {OlderCatalogue, styled<QPushButton>("QPushButton_NormalGreenBg4"), Hover, Read::ground(),
          Blue}},
        {"GeneratedStyle: a disabled QPushButton_GreenBgAndWhiteTextCr button is grey #F4F4F4",
         {OlderCatalogue, styled<QPushButton>("QPushButton_GreenBgAndWhiteTextCr"), Disabled,
          Read::ground(), QColor(0xF4, 0xF4, 0xF4)}},
        {"GeneratedStyle: a pressed QPushButton_VerificationGrayBg button is #2BA76B",
         {OlderCatalogue, styled<QPushButton>("QPushButton_VerificationGrayBg"), Pressed,
          Read::ground(), QColor(0x2B, 0xA7, 0x6B)}},
        {"GeneratedStyle: a pressed, disabled QPushButton_VerificationGrayBg button is #A6ACBB",
         {OlderCatalogue, styled<QPushButton>("QPushButton_VerificationGrayBg"), Pressed | Disabled,
          Read::ground(), QColor(0xA6, 0xAC, 0xBB)}},
        {"GeneratedStyle: a disabled QPushButton_CalendarToDatButton has a #CCCCCC outline",
         {OlderCatalogue, styled<QPushButton>("QPushButton_CalendarToDatButton"), Disabled,
          Read::pixel(QPoint(0, 24)), QColor(0xCC, 0xCC, 0xCC)}},
        {"GeneratedStyle: a disabled QPushButton_CalendarToDatButton stays white",
         {OlderCatalogue, styled<QPushButton>("QPushButton_CalendarToDatButton"), Disabled,
          Read::ground(), White}},
        {"GeneratedStyle: a pressed QPushButton_CalendarToDatButton has a #3655D3 outline",
         {OlderCatalogue, styled<QPushButton>("QPushButton_CalendarToDatButton"), Pressed,
          Read::pixel(QPoint(0, 24)), QColor(0x36, 0x55, 0xD3)}},
        {"GeneratedStyle: a QPushButton_GreenLink link writes #5774F3",
         {OlderCatalogue, styled<QPushButton>("QPushButton_GreenLink", withText<QPushButton>()),
          Normal, Read::palette(QPalette::ButtonText), Blue}},
        {"GeneratedStyle: a hovered QToolButton_CloseGrayBg shows close_gray_hover.svg",
         {OlderCatalogue, styled<QToolButton>("QToolButton_CloseGrayBg"), Hover, Read::picture(),
          images("close_gray_hover.svg")}},
        {"GeneratedStyle: a pressed QPushButton_MinimizeWhiteBg shows minimize_pressed.svg",
         {OlderCatalogue, styled<QPushButton>("QPushButton_MinimizeWhiteBg"), Pressed,
          Read::picture(), images("minimize_pressed.svg")}},
        {"GeneratedStyle: QPushButton_Back shows common_arrow_light.svg as its icon",
         {OlderCatalogue, styled<QPushButton>("QPushButton_Back"), Normal, Read::picture(),
          images("common_arrow_light.svg")}},
        {"GeneratedStyle: a QLabel_GrayColor label is 12 pixels",
         {OlderCatalogue, styled<QLabel>("QLabel_GrayColor"), Normal, Read::fontPixelSize(), 12}},
        {"GeneratedStyle: a QLabel_BlackColorText label writes black",
         {OlderCatalogue, styled<QLabel>("QLabel_BlackColorText", withText<QLabel>()), Normal,
          Read::second(), QColor(Qt::black)}},
        {"GeneratedStyle: a QWidget_NormalDisableBg widget is 13 % black",
         {OlderCatalogue, styled<QWidget>("QWidget_NormalDisableBg"), Normal, Read::ground(),
          over(rgbaF(0, 0, 0, 0.13), ScreenHost::ground())}},
        {"GeneratedStyle: a QLineEdit_WhiteBgWithBorderInput field has a #E8E8E8 outline",
         {OlderCatalogue, styled<QLineEdit>("QLineEdit_WhiteBgWithBorderInput"), Normal,
          Read::pixel(QPoint(0, 24)), QColor(0xE8, 0xE8, 0xE8)}},
        {"GeneratedStyle: a hovered ComboBox_ComboBoxNum shows meeting_arrow_down.svg",
         {OlderCatalogue, styled<QComboBox>("ComboBox_ComboBoxNum", withItem()), Hover,
          Read::picture(), images("meeting_arrow_down.svg")}},
        {"GeneratedStyle: a QComboBox_Server shows cb_dropdown_arrow.svg",
         {OlderCatalogue, styled<QComboBox>("QComboBox_Server", withItem()), Normal,
          Read::picture(), images("cb_dropdown_arrow.svg")}},
        {"GeneratedStyle: a checked, disabled QCheckBox_Normal shows meeting_check_on_disabled.svg",
         {OlderCatalogue, styled<QCheckBox>("QCheckBox_Normal"), Checked | Disabled,
          Read::picture(), images("meeting_check_on_disabled.svg")}},
        {"GeneratedStyle: a hovered QCheckBox_BlackTextCr shows meeting_check_off_hover.svg",
         {OlderCatalogue, styled<QCheckBox>("QCheckBox_BlackTextCr", {}, QRect(20, 20, 12, 12)),
          Hover, Read::picture(), images("meeting_check_off_hover.svg")}},
        {"GeneratedStyle: a vertical handle is 4 by 20 pixels at least",
         {OlderCatalogue, scrollBarOf(Qt::Vertical), Normal, drawnHandleSize, QSize(4, 20)}},
        {"GeneratedStyle: a handle is #cccccc",
         {OlderCatalogue, bareScrollBar(), Normal, Read::pixel(QPoint(5, 10)),
          QColor(0xCC, 0xCC, 0xCC)}},

        // Scroll-bar sheet: the application-wide bars with translucent handles.
        {"global_QScrollBar: a handle is 10 % black over the ground beneath",
         {ScrollBars, bareScrollBar(), Normal, Read::pixel(QPoint(5, 10)),
          over(rgbaF(0, 0, 0, 0.1), ScreenHost::ground())}},
        {"global_QScrollBar: the track is transparent",
         {ScrollBars, bareScrollBar(), Normal, Read::pixel(QPoint(5, -10)), ScreenHost::ground()}},
        {"global_QScrollBar: a vertical handle is 6 by 40 pixels at least",
         {ScrollBars, scrollBarOf(Qt::Vertical), Normal, drawnHandleSize, QSize(6, 40)}},
        {"global_QScrollBar: a horizontal handle is 20 by 4 pixels at least",
         {ScrollBars, scrollBarOf(Qt::Horizontal), Normal, drawnHandleSize, QSize(20, 4)}},

        // Cloud-disk panel: dark, opaque parts with #3B3B3B lines.
        {"CloudDiskStaticWidget: leftWidget is opaque #2F2F2F",
         {CloudDisk, panelPart("leftWidget"), Normal, Read::ground(), Panel}},
        {"CloudDiskStaticWidget: leftWidget has a left border",
         {CloudDisk, panelPart("leftWidget"), Normal, Read::pixel(QPoint(0, 100)), PanelLine}},
        {"CloudDiskStaticWidget: rightWidget has no left border",
         {CloudDisk, panelPart("rightWidget"), Normal, Read::pixel(QPoint(0, 100)), Panel}},
        {"CloudDiskStaticWidget: rightWidget has a right border",
         {CloudDisk, panelPart("rightWidget"), Normal, Read::pixel(QPoint(-1, 100)), PanelLine}},
        {"CloudDiskStaticWidget: toolBar has a bottom line",
         {CloudDisk, panelPart("toolBar"), Normal, Read::pixel(QPoint(100, -1)), PanelLine}},
        {"CloudDiskStaticWidget: a hovered createBtn is #1A9D74",
         {CloudDisk, toolButton("createBtn"), Hover, Read::ground(), QColor(0x1A, 0x9D, 0x74)}},
        {"CloudDiskStaticWidget: uploadBtn is #484848",
         {CloudDisk, toolButton("uploadBtn"), Normal, Read::ground(), QColor(0x48, 0x48, 0x48)}},
        {"CloudDiskStaticWidget: a hovered closeBtn shows widget_close_hover.svg",
         {CloudDisk, inPanel<QPushButton>(QStringLiteral("closeBtn")), Hover, Read::picture(),
          QStringLiteral(":/images/TitleBar/widget_close_hover.svg")}},
        {"CloudDiskStaticWidget: iconLabel shows login.svg",
         {CloudDisk, inPanel<QLabel>(QStringLiteral("iconLabel")), Normal, Read::picture(),
          QStringLiteral(":/clouddisk/images/login.svg")}},
    });

} // namespace
