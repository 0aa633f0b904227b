// SPDX-License-Identifier: LGPL-2.1-or-later
// The shared dialogs: the message box with a check box, the tab strips of the cluster join and
// card sharing widgets, the dark and light image-upload widget and the empty QR code sheet.

#include "screensheets.h"

#include "sheetfile.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QString MessageBox = QStringLiteral(":/im/qss/TavCommon/MsgBoxWithCheckBoxView.qss");
const QString ClusterJoin = QStringLiteral(":/im/qss/TavCommon/clusterjoinwidget.qss");
const QString ShareMyCard = QStringLiteral(":/im/qss/userinfo/ShareMyCardWidget.qss");
const QString UploadDark = QStringLiteral(":/im/qss/TavCommon/UploadImageByQRCodeWidget_dark.qss");
const QString UploadLight
    = QStringLiteral(":/im/qss/TavCommon/UploadImageByQRCodeWidget_light.qss");
const QString ClusterQRCode = QStringLiteral(":/im/qss/TavCommon/ClusterQRCodeWidget.qss");

const QString Blocks = blocks(6);

const PictureDirectory common(":/im/images/common/");

const PictureDirectory rotate(":/images/");

// The message box: its check box or radio button, or a label set straight into one of them.
std::function<QWidget *(Screen &)> messageBoxCheckBox()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *box = screen.top();
        auto *check = screen.add<QCheckBox>(box, QStringLiteral("checkBox"));
        check->setText(Blocks);
        return check;
    };
}

std::function<QWidget *(Screen &)> messageBoxRadioButton()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *box = screen.top();
        auto *radio = screen.add<QRadioButton>(box, QStringLiteral("radioButton"));
        radio->setText(Blocks);
        return radio;
    };
}

template<class Box> std::function<QWidget *(Screen &)> labelInside()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *box = screen.top();
        auto *owner = screen.add<Box>(box, QString(), QRect(20, 20, 240, 48));
        auto *label = screen.add<QLabel>(owner, QString(), QRect(40, 4, 180, 40));
        label->setText(Blocks);
        return label;
    };
}

// The size of a check box's indicator as the style reports it to the box's layout.
QVariant indicatorSize(QWidget *widget, const QImage &)
{
    return QSize(widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget),
                 widget->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget));
}

// A tab strip of the client's class: three text tabs, the middle one disabled, the first
// selected. The rows read its tab bar.
std::function<QWidget *(Screen &)> tabStrip(const char *clientClass)
{
    return [clientClass](Screen &screen) -> QWidget * {
        QWidget *strip = screen.top(clientClass);
        auto *tabs
            = screen.add<QTabWidget>(strip, QStringLiteral("mainTabWidget"), QRect(0, 0, 480, 200));
        tabs->tabBar()->setObjectName(QStringLiteral("mainTabBar"));
        for (int i = 0; i < 3; ++i)
            tabs->addTab(new QWidget, QStringLiteral("\u2588\u2588\u2588"));
        tabs->setTabEnabled(1, false);
        return tabs->tabBar();
    };
}

// The most frequent colour drawn inside a tab above its underline, other than what lies behind
// the strip; "nothing" when the tab shows nothing there.
Reading tabInk(int index)
{
    return [index](QWidget *widget, const QImage &image) -> QVariant {
        const QRect tab = static_cast<QTabBar *>(widget)->tabRect(index).adjusted(0, 0, 0, -2);
        const QColor ink = dominantColour(image.copy(tab), ScreenHost::ground());
        return ink.isValid() ? QVariant(ink) : QVariant(QStringLiteral("nothing"));
    };
}

// The colour of a tab's underline, under the middle of the tab.
Reading tabLine(int index)
{
    return [index](QWidget *widget, const QImage &image) -> QVariant {
        const QRect tab = static_cast<QTabBar *>(widget)->tabRect(index);
        return image.pixelColor(tab.center().x(), tab.bottom());
    };
}

// Where the tabs' underlines lie along the strip's bottom row: the start of the first, then the
// gap before each next one.
QVariant underlineSpacing(QWidget *, const QImage &image)
{
    QStringList spacing;
    const int y = image.height() - 1;
    int end = -1;
    for (int x = 0; x < image.width(); ++x) {
        const bool lined = !near(image.pixelColor(x, y), ScreenHost::ground());
        const bool starts
            = lined && (x == 0 || near(image.pixelColor(x - 1, y), ScreenHost::ground()));
        if (starts)
            spacing.append(QString::number(end < 0 ? x : x - end - 1));
        if (lined)
            end = x;
    }
    return spacing.join(QLatin1Char(' '));
}

// The image-upload widget: content area, the image view and the bottom bar with its buttons.
std::function<QWidget *(Screen &)> uploadWidget(const QString &name)
{
    return [name](Screen &screen) -> QWidget * {
        QWidget *upload = screen.top();
        auto *content
            = screen.add<QWidget>(upload, QStringLiteral("contentWidget"), QRect(0, 0, 480, 360));
        auto *view = screen.add<QGraphicsView>(content, QStringLiteral("imageWidget"),
                                               QRect(0, 0, 480, 300));
        auto *bottom
            = screen.add<QWidget>(content, QStringLiteral("bottomWidget"), QRect(0, 300, 480, 60));
        if (name == view->objectName())
            return view;
        // The rotate buttons are wider than high: their picture leaves the ground to be seen.
        auto *button = screen.add<QPushButton>(bottom, name, QRect(12, 14, 96, 32));
        if (!name.contains(QLatin1String("Rotate")))
            button->setText(Blocks);
        return button;
    };
}

QString selectorText(const QCss::Selector &selector)
{
    QString text;
    for (const QCss::BasicSelector &basic : selector.basicSelectors) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += basic.elementName;
        for (const QString &id : basic.ids)
            text += QLatin1Char('#') + id;
        for (const QCss::Pseudo &pseudo : basic.pseudos)
            text += (pseudo.negated ? QStringLiteral(":!") : QStringLiteral(":")) + pseudo.name;
    }
    return text;
}

QSet<QString> selectorsOf(const QString &path)
{
    QSet<QString> selectors;
    for (const QCss::StyleRule &rule : parseSheet(decodeSheet(readBytes(path))).styleRules) {
        for (const QCss::Selector &selector : rule.selectors)
            selectors.insert(selectorText(selector));
    }
    return selectors;
}

// The selectors that one member of the pair has and the other lacks, as Qt parses both.
QVariant unpairedSelectors(QWidget *, const QImage &)
{
    const QSet<QString> dark = selectorsOf(UploadDark);
    const QSet<QString> light = selectorsOf(UploadLight);
    QStringList unpaired
        = (QSet<QString>(dark).subtract(light) + QSet<QString>(light).subtract(dark)).values();
    unpaired.sort();
    return unpaired.join(QStringLiteral(", "));
}

// The QR code widget inside the cluster join widget, with a text and a tab bar that the join
// widget's sheet reaches.
QWidget *clusterQRCode(Screen &screen)
{
    QWidget *join = screen.top("ClusterJoinWidget");
    QWidget *code = screen.addClient("ClusterQRCodeWidget", join, QString(), QRect(0, 0, 480, 360));
    screen.add<QLabel>(code, QString(), QRect(20, 20, 200, 40))->setText(Blocks);
    auto *bar = screen.add<QTabBar>(code, QStringLiteral("mainTabBar"), QRect(20, 80, 300, 40));
    bar->addTab(QStringLiteral("\u2588\u2588\u2588"));
    bar->addTab(QStringLiteral("\u2588\u2588\u2588"));
    return code;
}

// The widget's own sheet, applied as the client applies it: what it held, and whether the widget
// looks any different afterwards. The driver sets a row's sheet only when it has text, so the row
// sets the join widget's sheet around it and the reading applies the empty one.
QVariant appliedQRCodeSheet(QWidget *widget, const QImage &before)
{
    QFile file(ClusterQRCode);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing");
    const QByteArray bytes = file.readAll();
    widget->setStyleSheet(decodeSheet(bytes));
    QCoreApplication::processEvents();
    QWidget *window = widget->window();
    const QImage after
        = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    return QStringLiteral("%1 bytes, %2")
        .arg(bytes.size())
        .arg(after == before ? QStringLiteral("unchanged") : QStringLiteral("changed"));
}

const ScreenTables::Rows rows(
    {
        {"MsgBoxWithCheckBoxView", {MessageBox, true, true, 14, 14, 28}},
        {"clusterjoinwidget", {ClusterJoin, false, true, 6, 6, 28}},
        {"ShareMyCardWidget", {ShareMyCard, false, true, 6, 6, 28}},
        {"UploadImageByQRCodeWidget_dark", {UploadDark, false, true, 13, 17, 28}},
        {"UploadImageByQRCodeWidget_light", {UploadLight, false, true, 11, 17, 27}},
    },
    {
        {"MsgBoxWithCheckBoxView: a disabled radioButton has #666666 text",
         {MessageBox, messageBoxRadioButton(), Disabled, Read::second(), QColor(0x66, 0x66, 0x66)}},
        {"MsgBoxWithCheckBoxView: a label set into a check box has the box's #232323 text",
         {MessageBox, labelInside<QCheckBox>(), Normal, Read::second(), QColor(0x23, 0x23, 0x23)}},
        {"MsgBoxWithCheckBoxView: a label set into a radio button has the box's 13px text",
         {MessageBox, labelInside<QRadioButton>(), Normal, Read::fontPixelSize(), 13}},
        {"MsgBoxWithCheckBoxView: the checkBox indicator is 14 by 14",
         {MessageBox, messageBoxCheckBox(), Normal, indicatorSize, QSize(14, 14)}},
        {"MsgBoxWithCheckBoxView: a checked checkBox shows check_on",
         {MessageBox, messageBoxCheckBox(), Checked, Read::picture(), common("check_on.svg")}},
        {"MsgBoxWithCheckBoxView: a checked radioButton shows radioBtn_selected",
         {MessageBox, messageBoxRadioButton(), Checked, Read::picture(),
          common("radioBtn_selected.svg")}},

        {"clusterjoinwidget: a disabled tab shows nothing above its line",
         {ClusterJoin, tabStrip("ClusterJoinWidget"), Normal, tabInk(1),
          QStringLiteral("nothing")}},
        {"ShareMyCardWidget: a disabled tab shows nothing above its line",
         {ShareMyCard, tabStrip("ShareMyCardWidget"), Normal, tabInk(1),
          QStringLiteral("nothing")}},
        {"clusterjoinwidget: the first line starts at 24, each next one 22 + 10 after",
         {ClusterJoin, tabStrip("ClusterJoinWidget"), Normal, underlineSpacing,
          QStringLiteral("24 32 32")}},
        {"ShareMyCardWidget: the first line starts at 24, each next one 22 + 10 after",
         {ShareMyCard, tabStrip("ShareMyCardWidget"), Normal, underlineSpacing,
          QStringLiteral("24 32 32")}},
        {"clusterjoinwidget: the selected tab is drawn in #009265",
         {ClusterJoin, tabStrip("ClusterJoinWidget"), Normal, tabInk(0), QColor(0x00, 0x92, 0x65)}},
        {"ShareMyCardWidget: an unselected tab has #232323 text",
         {ShareMyCard, tabStrip("ShareMyCardWidget"), Normal, tabInk(2), QColor(0x23, 0x23, 0x23)}},
        {"ShareMyCardWidget: an unselected tab is underlined in white",
         {ShareMyCard, tabStrip("ShareMyCardWidget"), Normal, tabLine(2), QColor(Qt::white)}},

        {"UploadImageByQRCodeWidget_dark: a hovered leftRotateBtn shows its hover picture",
         {UploadDark, uploadWidget(QStringLiteral("leftRotateBtn")), Hover, Read::picture(),
          rotate("left_rotate_hover.png")}},
        {"UploadImageByQRCodeWidget_dark: a pressed rightRotateBtn shows its hover picture",
         {UploadDark, uploadWidget(QStringLiteral("rightRotateBtn")), Pressed, Read::picture(),
          rotate("right_rotate_hover.png")}},
        {"UploadImageByQRCodeWidget_light: a hovered leftRotateBtn keeps its picture",
         {UploadLight, uploadWidget(QStringLiteral("leftRotateBtn")), Hover, Read::picture(),
          rotate("left_rotate.png")}},
        {"UploadImageByQRCodeWidget_light: a hovered leftRotateBtn is on #ECECEC",
         {UploadLight, uploadWidget(QStringLiteral("leftRotateBtn")), Hover, Read::ground(),
          QColor(0xEC, 0xEC, 0xEC)}},
        {"UploadImageByQRCodeWidget_light: a pressed rightRotateBtn is on #ECECEC",
         {UploadLight, uploadWidget(QStringLiteral("rightRotateBtn")), Pressed, Read::ground(),
          QColor(0xEC, 0xEC, 0xEC)}},
        {"UploadImageByQRCodeWidget_light: a hovered cancelBtn turns #44cd89 like okBtn",
         {UploadLight, uploadWidget(QStringLiteral("cancelBtn")), Hover, Read::ground(),
          QColor(0x44, 0xCD, 0x89)}},
        {"UploadImageByQRCodeWidget_light: a disabled cancelBtn turns #3e414a",
         {UploadLight, uploadWidget(QStringLiteral("cancelBtn")), Disabled, Read::ground(),
          QColor(0x3E, 0x41, 0x4A)}},
        {"UploadImageByQRCodeWidget_light: a disabled cancelBtn has #818285 text",
         {UploadLight, uploadWidget(QStringLiteral("cancelBtn")), Disabled, Read::second(),
          QColor(0x81, 0x82, 0x85)}},
        {"UploadImageByQRCodeWidget_light: a disabled okBtn keeps its green",
         {UploadLight, uploadWidget(QStringLiteral("okBtn")), Disabled, Read::ground(),
          QColor(0x3A, 0xB5, 0x78)}},
        {"UploadImageByQRCodeWidget_dark: cancelBtn is dark grey, apart from okBtn",
         {UploadDark, uploadWidget(QStringLiteral("cancelBtn")), Normal, Read::ground(),
          QColor(0x48, 0x48, 0x48)}},
        {"UploadImageByQRCodeWidget_dark: cancelBtn has light #E2E2E2 text",
         {UploadDark, uploadWidget(QStringLiteral("cancelBtn")), Normal, Read::second(),
          QColor(0xE2, 0xE2, 0xE2)}},
        {"UploadImageByQRCodeWidget_dark: a hovered okBtn turns #1A9D74",
         {UploadDark, uploadWidget(QStringLiteral("okBtn")), Hover, Read::ground(),
          QColor(0x1A, 0x9D, 0x74)}},
        {"UploadImageByQRCodeWidget_dark: imageWidget has a #2E3037 line at its top",
         {UploadDark, uploadWidget(QStringLiteral("imageWidget")), Normal,
          Read::pixel(QPoint(100, 0)), QColor(0x2E, 0x30, 0x37)}},
        {"UploadImageByQRCodeWidget: both members style the same widgets",
         {UploadDark, uploadWidget(QStringLiteral("okBtn")), Normal, unpairedSelectors, QString()}},

        {"ClusterQRCodeWidget: its sheet is empty and changes nothing",
         {ClusterJoin, clusterQRCode, Normal, appliedQRCodeSheet,
          QStringLiteral("0 bytes, unchanged")}},
    });

} // namespace
