// SPDX-License-Identifier: LGPL-2.1-or-later
// The settings dialogs: general settings, device list, about and update dialogs, teen mode, and
// the download and transfer panels, lists and rows.

#include "screensheets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

// The call operator turns a file name into a full resource path. Although the type is named for
// pictures, it is used here for the style sheets too. It has to stand before the constants below,
// because objects in one source file are initialised in the order they are defined.
const PictureDirectory settingsSheet(":/im/qss/settings/");

// The sheet paths are used twice in the table at the end: once in the list keyed by file name
// without its extension, and again in the cases that load the sheet. A renamed sheet therefore
// needs its path, its key and the prefix of its case names changed together.
const QString Settings = settingsSheet("SettingsWidget.qss");
const QString Devices = settingsSheet("devicemanagerwidget.qss");
const QString About = settingsSheet("aboutWidget.qss");
const QString Update = settingsSheet("checkUpdateWidget.qss");
const QString TeenMode = settingsSheet("TeenModeWidget.qss");
const QString DownloadPanel = settingsSheet("FileDownloadWidget.qss");
const QString DownloadList = settingsSheet("FileDownloadListWidget.qss");
const QString DownloadRow = settingsSheet("FileDownloadListItem.qss");
const QString TransferPanel = settingsSheet("FileTransferWidget.qss");
const QString TransferList = settingsSheet("FileTransferListWidget.qss");
const QString TransferRow = settingsSheet("FileTransferListItem.qss");

// Text drawn in full blocks, so that its colour covers whole pixels.
const QString Blocks = blocks(4);

// White is both an expected colour and the backdrop on which translucent colours are blended. It
// must be defined before RowText and the table, which read it during their own initialisation.
const QColor White(Qt::white);

// The three picture constants point at different resource directories, two of which end in the
// same "images/common/". They are not interchangeable: check_off.svg is expected under this one,
// sound_hover.svg under the next.
const PictureDirectory commonPicture(":/im/images/common/");

const PictureDirectory sharedPicture(":/common/images/common/");

// An abortBtn in a download row takes its pictures from two directories: closeIconHover.svg from
// here when hovered, btn_del_hollow_pressed.svg from the shared directory when pressed.
const PictureDirectory downloadItemPicture(":/im/images/leftside/downloaditem/");

using Builder = std::function<QWidget *(Screen &)>;
// T cannot be deduced through std::function from a lambda, so the helpers taking a SetUp are
// called with T written out. That is what lets rowProgress pass a bare lambda, which then converts
// to this type.
template<class T> using SetUp = std::function<void(T *)>;

// A widget of type T named @p name on a plain top widget named @p topName.
template<class T>
Builder onTop(const QString &topName, const QString &name, SetUp<T> setUp = {},
              const QRect &geometry = QRect(20, 20, 160, 48))
{
    // The names, set-up function and geometry are captured by copy. The builder runs long after
    // this function has returned, when the temporaries bound to the reference parameters are gone.
    return [=](Screen &screen) -> QWidget * {
        QWidget *top = screen.top(nullptr, topName);
        T *widget = screen.add<T>(top, name, geometry);
        // An empty std::function throws when called, so the default set-up, which means "leave the
        // widget as created", has to be tested for first.
        if (setUp)
            setUp(widget);
        return widget;
    };
}

// T appears only in the return type, so the caller has to name it, as in withText<QLabel>(). It
// needs a setText() member that takes a QString, as labels, check boxes and radio buttons have.
template<class T> SetUp<T> withText(const QString &text = Blocks)
{
    // The text is copied into the closure, since the reference may be bound to a temporary that
    // dies before the widget exists.
    return [text](T *widget) { widget->setText(text); };
}

// --- General settings dialog ---

// A widget of the general settings dialog, which is white.
template<class T> Builder inSettings(const QString &name, SetUp<T> setUp = {})
{
    // The object name of the top widget is what lets ID selectors for "settingWidget" match, and
    // with them rules for its descendants. The widget keeps the default place and size of onTop,
    // 160 by 48 pixels at (20, 20).
    return onTop<T>(QStringLiteral("settingWidget"), name, setUp);
}

// A tip label of the client's label class inside the settings dialog.
Builder settingsTip(const char *name)
{
    // The closure holds the bare pointer, not a copy of the characters, so the name must outlive
    // the table. The callers pass string literals, which last as long as the program.
    return [name](Screen &screen) -> QWidget * {
        QWidget *top = screen.top(nullptr, QStringLiteral("settingWidget"));
        // The class name is given next to the C++ base type: the code handles a QLabel, while the
        // sheet is meant to see the client's own class. A plain add<QLabel>() would not carry that
        // name for a type selector.
        auto *label = screen.addClient<QLabel>("TavPlainTextLabel", top, QLatin1String(name));
        label->setText(Blocks);
        return label;
    };
}

// Where the text of a label starts: its padding moves the contents in.
QVariant contentsLeft(QWidget *widget, const QImage &)
{
    // The value comes from the widget's geometry, so the image is ignored; the parameter is there
    // to give the function the same shape as the other readings in the table. The padded tips are
    // expected to give 21 for paddingTipLabel and 14 for mac_paddingTipLabel.
    return widget->contentsRect().left();
}

// --- Device list ---

// A widget of one row of the white device list.
template<class T> Builder inDeviceRow(const QString &name, SetUp<T> setUp = {})
{
    // Three levels are built, list, row and widget, so that selectors running through either
    // client class can match. The row is placed in the list and the tested widget in the row; the
    // list is the top widget of the screen.
    return [=](Screen &screen) -> QWidget * {
        QWidget *list = screen.top("DeviceManagerWidget");
        QWidget *row = screen.addClient("DeviceItemWidget", list, QString(), QRect(0, 0, 480, 120));
        // The outline cases depend on this size. They read pixel (0, 24), which is on the left
        // edge at half of the 48-pixel height, far from any rounding of the corners. With the
        // outline it is #D5D5D5; for a disabled button it has to be the white behind it.
        T *widget = screen.add<T>(row, name, QRect(20, 20, 160, 48));
        if (setUp)
            setUp(widget);
        return widget;
    };
}

// The row's separator, a plain one-pixel line as the client draws it.
Builder deviceSeparator()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *list = screen.top("DeviceManagerWidget");
        QWidget *row = screen.addClient("DeviceItemWidget", list, QString(), QRect(0, 0, 480, 120));
        // The frame is exactly one pixel high, so the line fills it and reading its ground gives
        // the line's colour. Black at 6 % over white leaves 94 % of 255, about 240 in each
        // channel.
        auto *line = screen.add<QFrame>(row, QStringLiteral("line"), QRect(20, 60, 400, 1));
        line->setFrameShape(QFrame::HLine);
        // A plain frame is drawn in the palette's foreground colour. A raised or sunken one would
        // use the light and dark shades instead, and the case would no longer measure the colour
        // set for the line.
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        return line;
    };
}

// --- About and update dialogs ---

// One pane of a dialog, the upper or the lower, beside the other: the meeting client's panes lie
// in "contentWidget_meeting", the standard client's in a plain content widget.
Builder dialogPane(bool meeting, bool upper)
{
    return [=](Screen &screen) -> QWidget * {
        // The standard client's content widget is left without an object name, so a rule written
        // for "contentWidget_meeting" cannot reach its panes.
        QWidget *content
            = screen.top(nullptr, meeting ? QStringLiteral("contentWidget_meeting") : QString());
        // The spelling "metting" is part of the object names, giving "upWidget_metting" and
        // "downWidget_metting". The content widget above uses "meeting". ID selectors compare
        // names exactly, so neither may be altered here alone.
        const QString suffix
            = meeting ? QStringLiteral("Widget_metting") : QStringLiteral("Widget");
        // The panes meet without gap or overlap: the upper covers y from 0 to 179, the lower from
        // 180 to 359. Neither hides a part of the other when its picture or fill is read.
        const QRect top(0, 0, 480, 180);
        const QRect bottom(0, 180, 480, 180);
        QWidget *up = screen.add<QWidget>(content, QStringLiteral("up") + suffix, top);
        QWidget *down = screen.add<QWidget>(content, QStringLiteral("down") + suffix, bottom);
        // Both panes exist whichever is asked for; the flag only chooses the one to be measured.
        // In the meeting cases the expected picture belongs to the parent, so a pane that painted
        // its own background would fail.
        return upper ? up : down;
    };
}

// A button of the update dialog, on its white lower pane.
Builder updateButton(const QString &name)
{
    return [name](Screen &screen) -> QWidget * {
        // The meeting buttons are placed on "downWidget" as well, not on the meeting client's
        // pane. Their cases therefore test the button's own rules, selected by its name, and not
        // the surroundings of the meeting dialog.
        QWidget *pane = screen.top(nullptr, QStringLiteral("downWidget"));
        auto *button = screen.add<QPushButton>(pane, name, QRect(20, 20, 160, 48));
        // The same button serves cases that read its fill and cases that read its text colour, so
        // it always carries text. Without it, a case such as the hovered "writes #CAD5FF" would
        // have no text pixels to find.
        button->setText(Blocks + Blocks);
        return button;
    };
}

// --- Teen-mode dialog ---

template<class T> Builder inTeenMode(const QString &name, SetUp<T> setUp = {})
{
    // The top widget has no object name, so the expected colours must come from rules that do not
    // need a named ancestor. The type matters beside the name: disableTeenModeBtn is tried as a
    // QLabel and changePwdBtn as a QToolButton.
    return onTop<T>(QString(), name, setUp);
}

// --- Download and transfer panels ---

Builder panelContent()
{
    // The empty braces stand for "no set-up" and are needed to reach the geometry. The corner
    // cases rely on the radius: with 12 pixels the arc's centre is (12, 12), and the middle of
    // pixel (2, 2) is about 13.4 away, so the host's ground shows. With a radius of 8 it would be
    // about 7.8 from (8, 8) and filled. Negative coordinates count from the far edge, so (2, -3)
    // mirrors (2, 2) at the bottom.
    return onTop<QWidget>(QString(), QStringLiteral("contentWidget"), {}, QRect(20, 20, 200, 120));
}

// --- Download and transfer lists ---

// The scrolled content of a list: the list holds a scroll area, the area its content widget.
Builder listContent(const char *listClass, const char *listName)
{
    // Both names are kept as pointers, so string literals are expected here as well. The returned
    // widget is the scrolled content, not the list, because its transparency is what the cases
    // measure.
    return [=](Screen &screen) -> QWidget * {
        QWidget *list = screen.top(listClass, QLatin1String(listName));
        auto *area
            = screen.add<QScrollArea>(list, QStringLiteral("scrollArea"), QRect(0, 0, 480, 360));
        // The content is created without a parent because setWidget() below reparents it and the
        // scroll area then owns it. Nothing else has to delete it.
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("scrollAreaWidget"));
        // A scroll area does not resize its widget by default, and a plain widget without a layout
        // has no size hint to fall back on. Without this call there would be no area to read. The
        // size fits in the 480 by 360 area, so nothing needs scrolling.
        content->resize(460, 200);
        // QScrollArea switches on autoFillBackground for the widget it is given, so the content
        // would normally paint its palette's background. The cases expect the host's ground
        // instead, which makes them depend on the sheet clearing that background.
        area->setWidget(content);
        return content;
    };
}

// --- Download and transfer rows ---

struct RowKind
{
    // The class name is for type selectors and the object name for ID selectors. Both are pointers
    // to literals, so copying a RowKind into a builder copies two pointers that stay valid.
    const char *rowClass;
    const char *rowName;
};
// The two kinds share child names such as downloadSizesLabel, abortBtn and downloadProgressBar,
// which is why one set of helpers serves both. The expected values may still differ: normal sizes
// are black at 40 % here and #868686 in a transfer row.
const RowKind DownloadItem {"FileDownloadListItem", "fileDownloadListItem"};
const RowKind TransferItem {"FileTransferListItem", "fileTransferListItem"};

// A list row, with its `hover` switch as the row sets it (invalid: never set).
Builder row(const RowKind &kind, const QVariant &hover = QVariant())
{
    // The kind and the switch are copied into the builder. Passing true or false makes a valid
    // QVariant, while leaving the argument out gives an invalid one, so three different rows can
    // be built.
    return [=](Screen &screen) -> QWidget * {
        QWidget *item = screen.top(kind.rowClass, QLatin1String(kind.rowName));
        // A property that was never set is not the same as one set to false: a selector for
        // hover="false" matches only the latter. The property is set before the row is handed
        // back, as Qt does not restyle a widget by itself when a property used in a selector
        // changes later.
        if (hover.isValid())
            item->setProperty("hover", hover);
        return item;
    };
}

// A child of a list row, with its `class` words if given.
template<class T>
Builder inRow(const RowKind &kind, const QString &name, const QString &classWords = QString(),
              SetUp<T> setUp = {})
{
    return [=](Screen &screen) -> QWidget * {
        QWidget *item = screen.top(kind.rowClass, QLatin1String(kind.rowName));
        T *widget = screen.add<T>(item, name, QRect(20, 20, 160, 32));
        // The test is for a null string, not an empty one, so an explicitly empty string would
        // still set the property. Several words may be given: "large directory" must show
        // folder.png just as "directory" does, so the sheet has to look for the word and not
        // compare the whole value.
        if (!classWords.isNull())
            widget->setProperty("class", classWords);
        // The set-up runs last, when the widget already has its name, parent and class words.
        if (setUp)
            setUp(widget);
        return widget;
    };
}

// The class words do not decide the colour alone. With "failed", downloadSizesLabel is expected in
// #f83243, but downloadSpeedLabel keeps RowText, which guards against a rule that colours all
// failed labels.
Builder rowText(const RowKind &kind, const char *label, const QString &classWords = QString())
{
    // The label name becomes a QString at once, so unlike in settingsTip no pointer to it is kept
    // for later.
    return inRow<QLabel>(kind, QLatin1String(label), classWords, withText<QLabel>());
}

// A row's progress bar half way.
Builder rowProgress(const RowKind &kind)
{
    return inRow<QProgressBar>(kind, QStringLiteral("downloadProgressBar"), QString(),
                               [](QProgressBar *bar) {
                                   // At 50 of 100 the chunk takes the left half of the 160-pixel
                                   // bar. The cases read 4 pixels in from the left for the chunk
                                   // and 4 from the right for the track, both at y = 16, half of
                                   // the 32-pixel height, so they avoid the ends and the boundary
                                   // near x = 80.
                                   bar->setRange(0, 100);
                                   bar->setValue(50);
                                   // The percentage text would otherwise be drawn over the bar and
                                   // could mix its colour into the pixels that are read.
                                   bar->setTextVisible(false);
                               });
}

// Black at 40 % over white leaves 60 % of 255, so 153 in each channel, or #999999. The blended
// value is needed because a rendered image holds the final colour, not the translucent one from
// the sheet.
const QColor RowText = over(rgbaF(0, 0, 0, 0.4), White);

// The first list describes the sheets; the second holds the cases, each with a sheet, a builder, a
// state, a reading and the expected value. States can be combined, as in Hover | Pressed, and an
// empty QString as the expected picture means none. This object is initialised before main()
// creates the application, when no QWidget may exist yet. That is why the cases store builders,
// which create their widgets once they are given a Screen.
const ScreenTables::Rows rows(
    {
        {"SettingsWidget", {Settings, false, true, 30, 33, 90}},
        {"devicemanagerwidget", {Devices, false, true, 10, 12, 30}},
        {"aboutWidget", {About, false, true, 6, 9, 13}},
        {"checkUpdateWidget", {Update, false, true, 19, 26, 47}},
        {"TeenModeWidget", {TeenMode, false, true, 26, 28, 62}},
        {"FileDownloadWidget", {DownloadPanel, true, true, 6, 6, 14}},
        {"FileDownloadListWidget", {DownloadList, false, true, 1, 3, 2}},
        {"FileDownloadListItem", {DownloadRow, true, true, 16, 16, 38}},
        {"FileTransferWidget", {TransferPanel, true, true, 7, 7, 19}},
        {"FileTransferListWidget", {TransferList, false, true, 1, 3, 2}},
        {"FileTransferListItem", {TransferRow, true, true, 16, 16, 38}},
    },
    {
        // General settings dialog.
        {"SettingsWidget: an unchecked checkBox shows check_off.svg",
         {Settings, inSettings<QCheckBox>(QStringLiteral("checkBox")), Normal, Read::picture(),
          commonPicture("check_off.svg")}},
        {"SettingsWidget: a checked checkBox shows check_on.svg",
         {Settings, inSettings<QCheckBox>(QStringLiteral("checkBox")), Checked, Read::picture(),
          commonPicture("check_on.svg")}},
        {"SettingsWidget: a checked radioButton shows radioBtn_selected.svg",
         {Settings, inSettings<QRadioButton>(QStringLiteral("radioButton")), Checked,
          Read::picture(), commonPicture("radioBtn_selected.svg")}},
        {"SettingsWidget: a disabled radioButton writes #666666",
         {Settings,
          inSettings<QRadioButton>(QStringLiteral("radioButton"), withText<QRadioButton>()),
          Disabled, Read::second(), QColor(0x66, 0x66, 0x66)}},
        {"SettingsWidget: option text is #232323 at 70 %",
         {Settings, inSettings<QCheckBox>(QStringLiteral("checkBox"), withText<QCheckBox>()),
          Normal, Read::palette(QPalette::WindowText), rgbaF(35, 35, 35, 0.7)}},
        {"SettingsWidget: a disabled pushButton is #A6ACBB",
         {Settings, inSettings<QPushButton>(QStringLiteral("pushButton")), Disabled, Read::ground(),
          QColor(0xA6, 0xAC, 0xBB)}},
        {"SettingsWidget: a pressed soundPlay shows the hover picture",
         {Settings, inSettings<QPushButton>(QStringLiteral("soundPlay")), Pressed, Read::picture(),
          sharedPicture("sound_hover.svg")}},
        {"SettingsWidget: the Windows padded tip starts 21 pixels in",
         {Settings, settingsTip("paddingTipLabel"), Normal, contentsLeft, 21}},
        {"SettingsWidget: the macOS padded tip starts 14 pixels in",
         {Settings, settingsTip("mac_paddingTipLabel"), Normal, contentsLeft, 14}},
        {"SettingsWidget: a tip is #232323 at 40 % on the white dialog",
         {Settings, settingsTip("tipLabel"), Normal, Read::second(),
          over(rgbaF(35, 35, 35, 0.4), White)}},
        {"SettingsWidget: a section title is 16 pixels",
         {Settings, inSettings<QGroupBox>(QStringLiteral("mac_groupBox")), Normal,
          Read::fontPixelSize(), 16}},
        {"SettingsWidget: the conflict note is #F43531",
         {Settings, inSettings<QLabel>(QStringLiteral("conflictLabel"), withText<QLabel>()), Normal,
          Read::second(), QColor(0xF4, 0x35, 0x31)}},

        // Device list.
        {"devicemanagerwidget: a row button has a #D5D5D5 outline",
         {Devices, inDeviceRow<QPushButton>(QStringLiteral("pushButton")), Normal,
          Read::pixel(QPoint(0, 24)), QColor(0xD5, 0xD5, 0xD5)}},
        {"devicemanagerwidget: a disabled row button loses its outline",
         {Devices, inDeviceRow<QPushButton>(QStringLiteral("pushButton")), Disabled,
          Read::pixel(QPoint(0, 24)), White}},
        {"devicemanagerwidget: the separator is drawn in 6 % black",
         {Devices, deviceSeparator(), Normal, Read::ground(), over(rgbaF(0, 0, 0, 0.06), White)}},
        {"devicemanagerwidget: the IP label is #999999",
         {Devices, inDeviceRow<QLabel>(QStringLiteral("labelIP"), withText<QLabel>()), Normal,
          Read::second(), QColor(0x99, 0x99, 0x99)}},

        // About and update dialogs: the meeting client's panes let its picture show through.
        {"aboutWidget: meeting, the upper pane shows the content's picture",
         {About, dialogPane(true, true), Normal, Read::picture(), sharedPicture("orvane_bg.png")}},
        {"aboutWidget: meeting, the lower pane shows the content's picture",
         {About, dialogPane(true, false), Normal, Read::picture(), sharedPicture("orvane_bg.png")}},
        {"checkUpdateWidget: meeting, the upper pane shows the content's picture",
         {Update, dialogPane(true, true), Normal, Read::picture(), sharedPicture("orvane_bg.png")}},
        {"checkUpdateWidget: meeting, the lower pane shows the content's picture",
         {Update, dialogPane(true, false), Normal, Read::picture(),
          sharedPicture("orvane_bg.png")}},
        {"aboutWidget: standard, the upper pane shows avatar_bg.svg",
         {About, dialogPane(false, true), Normal, Read::picture(),
          QStringLiteral(":/im/images/userinfo/avatar_bg.svg")}},
        {"checkUpdateWidget: standard, the lower pane is white",
         {Update, dialogPane(false, false), Normal, Read::ground(), White}},
        {"aboutWidget: the company line is #666666",
         {About, onTop<QLabel>(QString(), QStringLiteral("en_companyLabel"), withText<QLabel>()),
          Normal, Read::second(), QColor(0x66, 0x66, 0x66)}},
        {"checkUpdateWidget: a hovered meeting update button keeps #4C6DF2",
         {Update, updateButton(QStringLiteral("updateBtn_meeting")), Hover, Read::ground(),
          QColor(0x4C, 0x6D, 0xF2)}},
        {"checkUpdateWidget: a hovered meeting update button writes #CAD5FF",
         {Update, updateButton(QStringLiteral("updateBtn_meeting")), Hover, Read::second(),
          QColor(0xCA, 0xD5, 0xFF)}},
        {"checkUpdateWidget: a pressed meeting later button stays white",
         {Update, updateButton(QStringLiteral("laterBtn_meeting")), Pressed, Read::ground(),
          White}},
        {"checkUpdateWidget: a pressed meeting later button writes #3655D3",
         {Update, updateButton(QStringLiteral("laterBtn_meeting")), Pressed, Read::second(),
          QColor(0x36, 0x55, 0xD3)}},
        {"checkUpdateWidget: a hovered recheck button fills with #30BA78",
         {Update, updateButton(QStringLiteral("recheckBtn")), Hover, Read::ground(),
          QColor(0x30, 0xBA, 0x78)}},
        {"checkUpdateWidget: a hovered recheck button writes white",
         {Update, updateButton(QStringLiteral("recheckBtn")), Hover, Read::second(), White}},
        {"checkUpdateWidget: a pressed update button lightens to #6DCEA0",
         {Update, updateButton(QStringLiteral("updateBtn")), Pressed, Read::ground(),
          QColor(0x6D, 0xCE, 0xA0)}},

        // Teen-mode dialog: the filled buttons' green through their states.
        {"TeenModeWidget: okBtn is #009265",
         {TeenMode, inTeenMode<QPushButton>(QStringLiteral("okBtn")), Normal, Read::ground(),
          QColor(0x00, 0x92, 0x65)}},
        {"TeenModeWidget: a hovered setTeenModeBtn is #0C8962",
         {TeenMode, inTeenMode<QPushButton>(QStringLiteral("setTeenModeBtn")), Hover,
          Read::ground(), QColor(0x0C, 0x89, 0x62)}},
        {"TeenModeWidget: a hovered and pressed okBtn is #00835A",
         {TeenMode, inTeenMode<QPushButton>(QStringLiteral("okBtn")), Hover | Pressed,
          Read::ground(), QColor(0x00, 0x83, 0x5A)}},
        {"TeenModeWidget: a disabled nextStepBtn is #98CBBB",
         {TeenMode, inTeenMode<QPushButton>(QStringLiteral("nextStepBtn")), Disabled,
          Read::ground(), QColor(0x98, 0xCB, 0xBB)}},
        {"TeenModeWidget: a label named disableTeenModeBtn writes #009265",
         {TeenMode, inTeenMode<QLabel>(QStringLiteral("disableTeenModeBtn"), withText<QLabel>()),
          Normal, Read::second(), QColor(0x00, 0x92, 0x65)}},
        {"TeenModeWidget: a tool button named changePwdBtn writes #009265",
         {TeenMode, inTeenMode<QToolButton>(QStringLiteral("changePwdBtn")), Normal,
          Read::palette(QPalette::ButtonText), QColor(0x00, 0x92, 0x65)}},
        {"TeenModeWidget: a plain QLabel forgetPasswordLabel writes #808080",
         {TeenMode, inTeenMode<QLabel>(QStringLiteral("forgetPasswordLabel"), withText<QLabel>()),
          Normal, Read::second(), QColor(0x80, 0x80, 0x80)}},
        {"TeenModeWidget: the password field is #F6F6F6",
         {TeenMode, inTeenMode<QLineEdit>(QStringLiteral("passwordLineEidt")), Normal,
          Read::ground(), QColor(0xF6, 0xF6, 0xF6)}},

        // Download and transfer panels: the content area's corners.
        {"FileDownloadWidget: the content area's top left corner is rounded by 12 pixels",
         {DownloadPanel, panelContent(), Normal, Read::pixel(QPoint(2, 2)), ScreenHost::ground()}},
        {"FileDownloadWidget: the content area's bottom left corner is rounded by 12 pixels",
         {DownloadPanel, panelContent(), Normal, Read::pixel(QPoint(2, -3)), ScreenHost::ground()}},
        {"FileTransferWidget: the content area's bottom left corner is square",
         {TransferPanel, panelContent(), Normal, Read::pixel(QPoint(0, -1)), White}},
        {"FileTransferWidget: the content area's top left corner is rounded",
         {TransferPanel, panelContent(), Normal, Read::pixel(QPoint(0, 0)), ScreenHost::ground()}},
        {"FileTransferWidget: the content area's bottom right corner is rounded",
         {TransferPanel, panelContent(), Normal, Read::pixel(QPoint(-1, -1)),
          ScreenHost::ground()}},
        {"FileDownloadWidget: the empty list shows icon_blank.svg",
         {DownloadPanel, onTop<QLabel>(QString(), QStringLiteral("emptyPixmapLabel")), Normal,
          Read::picture(), sharedPicture("icon_blank.svg")}},
        {"FileTransferWidget: the empty list shows icon_blank.svg",
         {TransferPanel, onTop<QLabel>(QString(), QStringLiteral("nullPixmapLabel")), Normal,
          Read::picture(), sharedPicture("icon_blank.svg")}},

        // Download and transfer lists.
        {"FileDownloadListWidget: the scrolled content is transparent",
         {DownloadList, listContent("FileDownloadListWidget", "fileDownloadListWidget"), Normal,
          Read::ground(), ScreenHost::ground()}},
        {"FileTransferListWidget: the scrolled content is transparent",
         {TransferList, listContent("FileTransferListWidget", "fileTransferListWidget"), Normal,
          Read::ground(), ScreenHost::ground()}},

        // Download and transfer rows.
        {"FileDownloadListItem: a row whose hover is true is #f8f9fa",
         {DownloadRow, row(DownloadItem, true), Normal, Read::ground(), QColor(0xF8, 0xF9, 0xFA)}},
        {"FileDownloadListItem: a row whose hover is true has 4-pixel corners",
         {DownloadRow, row(DownloadItem, true), Normal, Read::pixel(QPoint(0, 0)),
          ScreenHost::ground()}},
        {"FileDownloadListItem: a row whose hover is false is white and square",
         {DownloadRow, row(DownloadItem, false), Normal, Read::pixel(QPoint(0, 0)), White}},
        {"FileDownloadListItem: a row without hover is white",
         {DownloadRow, row(DownloadItem), Normal, Read::ground(), White}},
        {"FileTransferListItem: a row whose hover is true is #f8f9fa",
         {TransferRow, row(TransferItem, true), Normal, Read::ground(), QColor(0xF8, 0xF9, 0xFA)}},
        {"FileDownloadListItem: failed sizes are #f83243",
         {DownloadRow, rowText(DownloadItem, "downloadSizesLabel", QStringLiteral("failed")),
          Normal, Read::second(), QColor(0xF8, 0x32, 0x43)}},
        {"FileDownloadListItem: sizes are black at 40 %",
         {DownloadRow, rowText(DownloadItem, "downloadSizesLabel"), Normal, Read::second(),
          RowText}},
        {"FileDownloadListItem: a speed label marked failed keeps black at 40 %",
         {DownloadRow, rowText(DownloadItem, "downloadSpeedLabel", QStringLiteral("failed")),
          Normal, Read::second(), RowText}},
        {"FileTransferListItem: failed sizes are #f83243",
         {TransferRow, rowText(TransferItem, "downloadSizesLabel", QStringLiteral("failed")),
          Normal, Read::second(), QColor(0xF8, 0x32, 0x43)}},
        {"FileTransferListItem: sizes are #868686",
         {TransferRow, rowText(TransferItem, "downloadSizesLabel"), Normal, Read::second(),
          QColor(0x86, 0x86, 0x86)}},
        {"FileTransferListItem: the file name is #1A1A1A",
         {TransferRow, rowText(TransferItem, "fileNameLabel"), Normal, Read::second(),
          QColor(0x1A, 0x1A, 0x1A)}},
        {"FileDownloadListItem: a pressed abortBtn shows btn_del_hollow_pressed.svg",
         {DownloadRow, inRow<QPushButton>(DownloadItem, QStringLiteral("abortBtn")), Pressed,
          Read::picture(), sharedPicture("btn_del_hollow_pressed.svg")}},
        {"FileDownloadListItem: a hovered abortBtn shows closeIconHover.svg",
         {DownloadRow, inRow<QPushButton>(DownloadItem, QStringLiteral("abortBtn")), Hover,
          Read::picture(), downloadItemPicture("closeIconHover.svg")}},
        {"FileTransferListItem: a pressed abortBtn shows btn_del_hollow_pressed.svg",
         {TransferRow, inRow<QPushButton>(TransferItem, QStringLiteral("abortBtn")), Pressed,
          Read::picture(), sharedPicture("btn_del_hollow_pressed.svg")}},
        {"FileDownloadListItem: a directory's type icon is folder.png",
         {DownloadRow,
          inRow<QLabel>(DownloadItem, QStringLiteral("fileTypeIconLabel"),
                        QStringLiteral("large directory")),
          Normal, Read::picture(), commonPicture("folder.png")}},
        {"FileDownloadListItem: a file's type icon gets no picture from the sheet",
         {DownloadRow, inRow<QLabel>(DownloadItem, QStringLiteral("fileTypeIconLabel")), Normal,
          Read::picture(), QString()}},
        {"FileTransferListItem: a directory's type icon is folder.png",
         {TransferRow,
          inRow<QLabel>(TransferItem, QStringLiteral("fileTypeIconLabel"),
                        QStringLiteral("directory")),
          Normal, Read::picture(), commonPicture("folder.png")}},
        {"FileDownloadListItem: the progress chunk is #009265",
         {DownloadRow, rowProgress(DownloadItem), Normal, Read::pixel(QPoint(4, 16)),
          QColor(0x00, 0x92, 0x65)}},
        {"FileDownloadListItem: the progress track is #EDEDED",
         {DownloadRow, rowProgress(DownloadItem), Normal, Read::pixel(QPoint(-4, 16)),
          QColor(0xED, 0xED, 0xED)}},
        {"FileTransferListItem: the progress chunk is #009265",
         {TransferRow, rowProgress(TransferItem), Normal, Read::pixel(QPoint(4, 16)),
          QColor(0x00, 0x92, 0x65)}},
    });

} // namespace
