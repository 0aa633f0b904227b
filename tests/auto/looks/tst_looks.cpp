// SPDX-License-Identifier: LGPL-2.1-or-later
// The looks of the carried stylesheets as Qt draws them, compared pixel by pixel with committed
// reference pictures; the gallery's coverage of every style name and sheet; and what the
// application-wide stylesheet does to stock widgets, as the README says.
//
// Tolerance: a pixel counts as changed when one of its channels is more than ChannelTolerance of
// 255 away from the reference; a picture passes when it has the reference's size and no more
// than PixelAllowance (at least MinimumAllowance) of its pixels changed. The same Qt on another
// machine draws the same pixels; the tolerance covers rounding in text and gradient edges.

#include "tavlook.h"
#include "tavskin.h"
#include "tavstandins.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImageWriter>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int ChannelTolerance = 8;
constexpr qreal PixelAllowance = 0.0001;
constexpr int MinimumAllowance = 4;

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
const QString RefreshCommand = QStringLiteral("./scripts/update-look-references.sh --qt6");
#else
const QString RefreshCommand = QStringLiteral("./scripts/update-look-references.sh");
#endif

// The fixed set: one look of each section of the style catalogue and of each application-wide
// sheet, in all their states, then every per-screen and sibling sheet and the stock widgets
// (looksOf() adds those from the gallery's own list).
const char *const chosenLooks[] = {
    "catalogue-QWidget_Input",
    "catalogue-QWidget_RecordClassSelected",
    "catalogue-QLabel_IMLessonRecord",
    "catalogue-QPushButton_NormalGreenBg",
    "catalogue-QToolButton_SameMainWindowMax",
    "catalogue-QLineEdit_IMNormalInput",
    "catalogue-QDateEdit_Normal",
    "catalogue-ComboBox_ComboBoxNum",
    "catalogue-QComboBox_IMNormalInput",
    "catalogue-QCheckBox_Normal",
    "catalogue-QScrollArea_ClassRoomNormal",
    "catalogue-QScrollArea_NoneBorder",
    "catalogue-QTextEdit_GrayBgAndNoneBorder",
    "catalogue-QListView_IMNormalShadowStyle2",
    "catalogue-QMenu_NormalInClassroom",
    "catalogue-QRadioButton_IMNormal",
    "catalogue-QTabBar_IMNormal",
    "catalogue-QProgressBar_ClassroomMicUploading",
    "catalogue-QSlider_IMNormal",
    "catalogue-rules-QScrollBar",
    "catalogue-rules-QPushButton",
    "catalogue-rules-QCheckBox",
    "catalogue-rules-TavTabBar",
    "catalogue-rules-TavStyledHelperWidget",
    "catalogue-rules-TitleBarView",
    "catalogue-rules-clsName",
    "global-ClassroomModeWidgetNew",
    "global-widgetTitleBar",
    "resourceplugins-SharingWidget",
    "global_im-QPushButton",
    "global_im-QLineEdit-IM_Normal",
    "older-QPushButton_NormalGreenBg",
};

struct Chosen
{
    TavLook look;
    /// All pictures, or the first ("normal") only.
    bool allStates = true;
};

QString referenceDirectory()
{
    return QStringLiteral(TAV_LOOK_REFERENCES);
}

QString referencePath(const TavLook &look, const TavLookImage &image)
{
    return QStringLiteral("%1/%2/%3.png").arg(referenceDirectory(), look.id, image.fileName());
}

bool updating()
{
    return qEnvironmentVariableIsSet("TAV_UPDATE_LOOK_REFERENCES");
}

// The smallest PNG Qt writes.
bool savePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path, "PNG");
    writer.setQuality(0);
    return writer.write(image);
}

struct Difference
{
    bool sizeChanged = false;
    int changed = 0;
    int allowed = 0;
    QImage image;
};

// Changed pixels in red over a pale copy of the reference; outside the overlap of two sizes, all
// red.
Difference compare(const QImage &actual, const QImage &reference)
{
    Difference result;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage r = reference.convertToFormat(QImage::Format_RGB32);
    const QSize size = a.size().expandedTo(r.size());
    result.sizeChanged = a.size() != r.size();
    result.allowed = qMax(MinimumAllowance, int(size.width() * size.height() * PixelAllowance));
    result.image = QImage(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inA = x < a.width() && y < a.height();
            const bool inR = x < r.width() && y < r.height();
            bool changed = !inA || !inR;
            QRgb shown = qRgb(255, 0, 0);
            if (!changed) {
                const QRgb pa = a.pixel(x, y);
                const QRgb pr = r.pixel(x, y);
                changed = qAbs(qRed(pa) - qRed(pr)) > ChannelTolerance
                    || qAbs(qGreen(pa) - qGreen(pr)) > ChannelTolerance
                    || qAbs(qBlue(pa) - qBlue(pr)) > ChannelTolerance;
                if (!changed) {
                    const int grey = 192 + qGray(pr) / 4;
                    shown = qRgb(grey, grey, grey);
                }
            }
            if (changed)
                ++result.changed;
            result.image.setPixel(x, y, shown);
        }
    }
    return result;
}

bool hasDarkPixels(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

QImage drawn(QWidget *widget)
{
    widget->show();
    QCoreApplication::processEvents();
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget->render(&painter);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(TavLook)

class tst_Looks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void everyStyleNameAndSheetHasPictures();
    void fixedSetCoversEverySection();
    void noStaleReferences();

    void looks_data();
    void looks();

    void stockWidgets_data();
    void stockWidgets();

private:
    QVector<Chosen> chosen() const;

    QScopedPointer<TavStandIns> m_standIns;
    QVector<TavLook> m_looks;
};

void tst_Looks::initTestCase()
{
    QVERIFY2(!TavLooks::prepareApplication().isEmpty(), "the library's fonts did not register");
    m_standIns.reset(new TavStandIns);
    for (const TavNamedPicture &picture : TavLooks::pictures())
        m_standIns->add(picture.path, picture.size);
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    m_looks = TavLooks::all();
    QVERIFY(!m_looks.isEmpty());
}

void tst_Looks::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
    m_standIns.reset();
}

QVector<Chosen> tst_Looks::chosen() const
{
    QVector<Chosen> result;
    for (const char *id : chosenLooks) {
        const auto look = std::find_if(m_looks.cbegin(), m_looks.cend(), [id](const TavLook &l) {
            return l.id == QLatin1String(id);
        });
        TavLook missing;
        missing.id = QLatin1String(id);
        result.append({look == m_looks.cend() ? missing : *look, true});
    }
    for (const TavLook &look : m_looks) {
        if (look.kind == TavLook::Screen || look.kind == TavLook::Stock)
            result.append({look, look.kind == TavLook::Stock});
    }
    return result;
}

// The gallery's index: all 250 style names of the catalogue and every per-screen and sibling
// sheet that the library carries, each with at least one picture.
void tst_Looks::everyStyleNameAndSheetHasPictures()
{
    const QString catalogue = TavLooks::composedSheets().at(1);
    QSet<QString> styleNames;
    QSet<QString> sheets;
    QSet<QString> ids;
    for (const TavLook &look : qAsConst(m_looks)) {
        QVERIFY2(!ids.contains(look.id), qPrintable(look.id));
        ids.insert(look.id);
        QVERIFY2(!look.images.isEmpty(), qPrintable(look.id));
        if (look.kind == TavLook::StyleName && look.file == catalogue)
            styleNames.insert(look.title);
        if (look.kind == TavLook::Screen || look.kind == TavLook::StyleName)
            sheets.insert(look.file);
    }
    QCOMPARE(styleNames.size(), 250);

    QStringList carried;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qss")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if ((path.startsWith(QLatin1String(":/qss/"))
             || path.startsWith(QLatin1String(":/im/qss/")))
            && !TavLooks::composedSheets().contains(path))
            carried.append(path);
    }
    std::sort(carried.begin(), carried.end());
    QStringList shown = sheets.values();
    shown.removeAll(catalogue);
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, carried);
}

void tst_Looks::fixedSetCoversEverySection()
{
    QSet<QString> sections;
    QSet<QString> files;
    for (const TavLook &look : qAsConst(m_looks)) {
        if (look.kind == TavLook::StyleName && look.file == TavLooks::composedSheets().at(1))
            sections.insert(look.section);
        else if (look.kind == TavLook::Rules && TavLooks::composedSheets().contains(look.file))
            files.insert(look.file);
    }
    for (const Chosen &chosen : chosen()) {
        QVERIFY2(!chosen.look.images.isEmpty(),
                 qPrintable(QStringLiteral("no look %1 in the gallery").arg(chosen.look.id)));
        if (chosen.look.kind == TavLook::StyleName)
            sections.remove(chosen.look.section);
        else if (chosen.look.kind == TavLook::Rules)
            files.remove(chosen.look.file);
    }
    QVERIFY2(sections.isEmpty(),
             qPrintable(QStringList(sections.values()).join(QLatin1String(", "))));
    QVERIFY2(files.isEmpty(), qPrintable(QStringList(files.values()).join(QLatin1String(", "))));
}

void tst_Looks::noStaleReferences()
{
    if (updating())
        QSKIP("refreshing the references");
    QSet<QString> expected;
    for (const Chosen &chosen : chosen()) {
        for (int i = 0; i < (chosen.allStates ? chosen.look.images.size() : 1); ++i)
            expected.insert(QDir::cleanPath(referencePath(chosen.look, chosen.look.images.at(i))));
    }
    QStringList stale;
    QDirIterator it(referenceDirectory(), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir::cleanPath(it.next());
        if (!expected.contains(path))
            stale.append(path);
    }
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("references of no look: %1; %2 removes them")
                            .arg(stale.join(QLatin1String(", ")), RefreshCommand)));
}

void tst_Looks::looks_data()
{
    QTest::addColumn<TavLook>("look");
    QTest::addColumn<int>("image");
    for (const Chosen &chosen : chosen()) {
        for (int i = 0; i < (chosen.allStates ? chosen.look.images.size() : 1); ++i) {
            const TavLookImage &image = chosen.look.images.at(i);
            QTest::newRow(qPrintable(chosen.look.id + QLatin1Char('/') + image.fileName()))
                << chosen.look << i;
        }
    }
}

// A look in one state, drawn as the gallery draws it, against its reference.
void tst_Looks::looks()
{
    QFETCH(TavLook, look);
    QFETCH(int, image);

    const TavLookImage &state = look.images.at(image);
    const QImage actual = TavLooks::render(look, image);
    QVERIFY(!actual.isNull());
    const QString reference = referencePath(look, state);
    if (updating()) {
        QVERIFY2(savePng(actual, reference), qPrintable(reference));
        return;
    }
    QVERIFY2(
        QFile::exists(reference),
        qPrintable(QStringLiteral("no reference %1: %2 draws it").arg(reference, RefreshCommand)));
    const Difference difference = compare(actual, QImage(reference));
    if (!difference.sizeChanged && difference.changed <= difference.allowed)
        return;

    const QString base = QDir(QStringLiteral("look-differences")).absoluteFilePath(look.id)
        + QLatin1Char('/') + state.fileName();
    const QString actualPath = base + QStringLiteral(".actual.png");
    const QString differencePath = base + QStringLiteral(".difference.png");
    QVERIFY(savePng(actual, actualPath));
    QVERIFY(savePng(difference.image, differencePath));
    QFAIL(qPrintable(
        QStringLiteral("%1 (%2, %3) differs from its reference: %4 of %5 pixels changed by more "
                       "than %6 of 255 in a channel (%7 allowed)%8.\n   actual: %9\n   "
                       "difference (changed pixels red): %10\n   reference: %11\nIf the change "
                       "is meant, refresh the references: %12")
            .arg(look.title, look.file.isEmpty() ? look.group : look.file, state.state)
            .arg(difference.changed)
            .arg(difference.image.width() * difference.image.height())
            .arg(ChannelTolerance)
            .arg(difference.allowed)
            .arg(difference.sizeChanged
                     ? QStringLiteral("; the size is %1x%2, the reference's %3x%4")
                           .arg(actual.width())
                           .arg(actual.height())
                           .arg(QImage(reference).width())
                           .arg(QImage(reference).height())
                     : QString())
            .arg(actualPath, differencePath, reference, RefreshCommand)));
}

void tst_Looks::stockWidgets_data()
{
    QTest::addColumn<QString>("screenSheet");
    QTest::addColumn<bool>("checkedShows");
    QTest::addColumn<bool>("scrollButtonsHaveGround");
    QTest::addColumn<int>("horizontalBarHeight");
    QTest::addColumn<bool>("branchArrows");

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's tab bar gives its scroll buttons a ground of their own, which the sheet's
    // "QToolButton { border: none; }" leaves: the arrows no longer stand over the tab text, and
    // the left one shows, disabled, at the start.
    const bool scrollButtonGround = true;
#else
    const bool scrollButtonGround = false;
#endif
    QTest::newRow("application-wide stylesheet")
        << QString() << false << scrollButtonGround << 4 << true;
    QTest::newRow("restored by the screen")
        << TavLooks::restoringSheet() << true << true << 10 << true;
    // Branch arrows go as soon as a sheet styles the branches at all.
    QTest::newRow("a sheet that styles branches")
        << QStringLiteral("QTreeView::branch { background: white; }") << false << scrollButtonGround
        << 4 << false;
}

// What the README says the application-wide stylesheet does to stock widgets, and that the
// restoring sheet it shows brings their looks back.
void tst_Looks::stockWidgets()
{
    QFETCH(QString, screenSheet);
    QFETCH(bool, checkedShows);
    QFETCH(bool, scrollButtonsHaveGround);
    QFETCH(int, horizontalBarHeight);
    QFETCH(bool, branchArrows);

    QWidget screen;
    screen.setStyleSheet(screenSheet);
    auto *layout = new QVBoxLayout(&screen);

    // A checked tool button against an unchecked one.
    auto *checked = new QToolButton;
    checked->setText(QStringLiteral("Tool"));
    checked->setCheckable(true);
    checked->setChecked(true);
    auto *unchecked = new QToolButton;
    unchecked->setText(QStringLiteral("Tool"));
    unchecked->setCheckable(true);
    layout->addWidget(checked);
    layout->addWidget(unchecked);

    // Tab bars that scroll, with text in their tabs and without: a scroll button that draws a
    // ground of its own looks the same over both.
    const auto tabBar = [layout](const QString &text) {
        auto *bar = new QTabBar;
        for (int i = 0; i < 8; ++i)
            bar->addTab(text);
        bar->setUsesScrollButtons(true);
        bar->setFixedWidth(200);
        bar->setCurrentIndex(3);
        layout->addWidget(bar);
        return bar;
    };
    QTabBar *withText = tabBar(QString(12, QChar(0x2588)));
    QTabBar *withoutText = tabBar(QString(12, QLatin1Char(' ')));

    auto *bar = new QScrollBar(Qt::Horizontal);
    layout->addWidget(bar);

    auto *tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    auto *item = new QTreeWidgetItem(tree, {QStringLiteral("Open")});
    new QTreeWidgetItem(item, {QStringLiteral("Child")});
    item->setExpanded(true);
    layout->addWidget(tree);

    const QImage image = drawn(&screen);
    const auto part = [&image, &screen](QWidget *widget, QRect area = QRect()) {
        if (area.isNull())
            area = widget->rect();
        return image.copy(QRect(widget->mapTo(&screen, area.topLeft()), area.size()));
    };
    QCOMPARE(part(checked) != part(unchecked), checkedShows);

    const auto buttons = withText->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    const QRect scroller = buttons.constFirst()->geometry() | buttons.constLast()->geometry();
    QCOMPARE(part(withText, scroller) == part(withoutText, scroller), scrollButtonsHaveGround);

    QCOMPARE(bar->sizeHint().height(), horizontalBarHeight);

    // The branch of the open item: left of its text, on its row.
    const QRect row = tree->visualItemRect(item);
    const QRect branch(0, row.top(), tree->indentation(), row.height());
    QCOMPARE(hasDarkPixels(part(tree->viewport(), branch), QRect(QPoint(0, 0), branch.size())),
             branchArrows);
}

int main(int argc, char *argv[])
{
    TavLooks::prepareProcess();
    QApplication app(argc, argv);
    tst_Looks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_looks.moc"
