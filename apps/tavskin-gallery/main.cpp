// SPDX-License-Identifier: LGPL-2.1-or-later
// tavskin-gallery: draws every look of the carried stylesheets as Qt renders them, into PNG files
// and an index.html that groups them by section and screen, searchable by name. It plays the
// client: it loads the library, applies the theme, sets the screens' own files on their top
// widgets and stands neutral pictures in for the ones other modules register.

#include <tavskin.h>

#include "tavlook.h"
#include "tavstandins.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList warnings;
QtMessageHandler defaultHandler = nullptr;

// What Qt says while drawing belongs in the report, not in the middle of the progress.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg) {
        // The looks' notes name the properties that only the client's classes declare and the
        // url() that names no picture; the off-screen platform has no keyboard grab, no raising
        // and no hints to pass on.
        if (text.contains(QLatin1String("does not have a property named"))
            || text.startsWith(QLatin1String("QFSFileEngine::open: No file name specified"))
            || text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (!text.startsWith(QLatin1String("some keys not assigned value"))) {
            if (!warnings.contains(text))
                warnings.append(text);
            return;
        }
    }
    defaultHandler(type, context, text);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

const char *const pageStyle = R"(
html { scroll-padding-top: 96px; }
body { font: 14px/1.4 "Noto Sans", sans-serif; margin: 0; background: #f6f6f6; color: #222; }
header { position: sticky; top: 0; background: #fff; border-bottom: 1px solid #ddd;
         padding: 8px 20px; z-index: 1; }
header h1 { font-size: 18px; margin: 0 0 4px; }
header label { margin-right: 0.5em; }
header input { font: inherit; width: 28em; max-width: 60vw; padding: 4px 8px; }
header .counts, header .matches { color: #666; margin-left: 1em; }
header .matches.none { color: #a40000; font-weight: bold; }
nav { padding: 8px 20px; }
nav details { margin: 2px 0; }
nav summary { cursor: pointer; }
nav ul { columns: 18em; margin: 4px 0 8px; }
main { padding: 0 20px 40px; }
.legend { background: #fff; border: 1px solid #ddd; border-radius: 6px; padding: 8px 14px;
          font-size: 13px; }
.legend svg, .legend .ground { vertical-align: middle; margin-right: 4px; }
.legend .ground { display: inline-block; width: 32px; height: 16px; border: 1px solid #999; }
h2 { margin: 28px 0 4px; }
h3 { margin: 18px 0 6px; color: #444; font-size: 15px; }
.card { background: #fff; border: 1px solid #ddd; border-radius: 6px; padding: 10px 12px;
        margin: 8px 0; }
.card:target { outline: 3px solid #4a90d9; }
.card h4 { margin: 0; font-size: 15px; font-family: monospace; }
.card h4 a { color: inherit; text-decoration: none; }
.card .file { color: #666; font-size: 12px; }
.card .about { color: #444; font-size: 13px; }
.card .notes { color: #8a4b00; font-size: 12px; margin: 4px 0 0; padding-left: 18px; }
.images { display: flex; flex-wrap: wrap; gap: 14px; margin-top: 8px; align-items: flex-start; }
figure { margin: 0; max-width: 100%; }
figure img { display: block; border: 1px solid #ccc; max-width: 100%; height: auto; }
figcaption { font-size: 12px; max-width: 660px; }
figcaption b { display: block; }
figcaption .same { color: #666; font-weight: normal; }
figcaption .rule { margin: 4px 0 0; }
figcaption code { color: #333; white-space: pre-wrap; word-break: break-all; }
figcaption .at { color: #777; margin-left: 0.5em; }
figcaption ul { margin: 0; padding-left: 16px; font-family: monospace; color: #555;
                word-break: break-all; }
figcaption .flag { color: #a40000; font-family: inherit; }
.hidden { display: none; }
)";

const char *const pageScript = R"(
const field = document.getElementById('search');
const matches = document.getElementById('matches');
const cards = Array.from(document.querySelectorAll('.card'));
function filter() {
  const words = field.value.toLowerCase().split(/\s+/).filter(w => w);
  let shown = 0;
  for (const card of cards) {
    const hit = words.every(w => card.dataset.search.includes(w));
    card.classList.toggle('hidden', !hit);
    if (hit) ++shown;
  }
  for (const block of document.querySelectorAll('section, .group')) {
    block.classList.toggle('hidden', !block.querySelector('.card:not(.hidden)'));
  }
  matches.classList.toggle('none', shown === 0);
  matches.textContent = shown === 0 ? 'no look matches "' + field.value.trim() + '"'
                      : words.length ? shown + ' of ' + cards.length + ' looks match'
                      : cards.length + ' looks';
}
// The address follows the search box, so that a search can be linked to.
function remember() {
  const hash = field.value ? '#q=' + encodeURIComponent(field.value) : '';
  history.replaceState(null, '', hash || location.pathname + location.search);
}
function fromAddress() {
  if (location.hash.startsWith('#q=')) {
    field.value = decodeURIComponent(location.hash.slice(3));
  } else if (location.hash.length > 1) {
    // A look linked to: shown, whatever the search hid.
    const target = document.getElementById(decodeURIComponent(location.hash.slice(1)));
    if (target && target.closest('.hidden')) field.value = '';
  }
  filter();
}
// The sticky header's height, cleared by links into the page.
function clearHeader() {
  const height = document.querySelector('header').offsetHeight;
  document.documentElement.style.scrollPaddingTop = (height + 8) + 'px';
}
field.addEventListener('input', () => { filter(); remember(); });
window.addEventListener('hashchange', fromAddress);
window.addEventListener('resize', clearHeader);
clearHeader();
fromAddress();
if (location.hash.length > 1 && !location.hash.startsWith('#q=')) {
  const target = document.getElementById(decodeURIComponent(location.hash.slice(1)));
  if (target) target.scrollIntoView();
}
)";

struct Drawn
{
    QSize size;
    bool sameAsNormal = false;
};

// What the gallery found while drawing a look: each picture's size and whether it is the normal
// one, and the rules of its captions that change none of its pixels.
struct LookReport
{
    QVector<Drawn> images;
    /// Selector text to the reason it changes nothing in a picture, per picture.
    QVector<QMap<QString, QString>> idle;
    /// What each picture cuts off or draws over something else.
    QVector<QStringList> faults;
};

QString declarationsHtml(const TavLook &look, const QString &selector, QString *search)
{
    QString html;
    for (const TavSelector &rule : look.selectors) {
        if (rule.text != selector)
            continue;
        html += QStringLiteral("<span class=\"at\">%1:%2</span><ul>")
                    .arg(escaped(QFileInfo(look.file).fileName()))
                    .arg(rule.line);
        for (const TavWrittenDeclaration &declaration : tavDeclarationsAt(look.text, rule.line)) {
            html += QStringLiteral("<li title=\"%1:%2\">%3</li>")
                        .arg(escaped(look.file))
                        .arg(declaration.line)
                        .arg(escaped(declaration.text));
            *search += QLatin1Char(' ') + declaration.text;
        }
        html += QStringLiteral("</ul>");
    }
    return html;
}

QString card(const TavLook &look, const LookReport &report)
{
    QString search = look.title + QLatin1Char(' ') + look.file + QLatin1Char(' ') + look.section
        + QLatin1Char(' ') + look.id;
    QString figures;
    for (int i = 0; i < look.images.size(); ++i) {
        const TavLookImage &image = look.images.at(i);
        const Drawn drawn = report.images.value(i);
        search += QLatin1Char(' ') + image.state;
        QString caption = QStringLiteral("<b>%1%2</b>")
                              .arg(escaped(image.state),
                                   drawn.sameAsNormal && i > 0
                                       ? QStringLiteral(" <span class=\"same\">(same as normal)</span>")
                                       : QString());
        const QMap<QString, QString> idle = report.idle.value(i);
        for (const QString &selector : image.selectors) {
            search += QLatin1Char(' ') + selector;
            caption += QStringLiteral("<div class=\"rule\"><code>%1</code>").arg(escaped(selector));
            caption += declarationsHtml(look, selector, &search);
            if (idle.contains(selector))
                caption += QStringLiteral("<div class=\"flag\">changes no pixel of this picture%1</div>")
                               .arg(idle.value(selector).isEmpty()
                                        ? QString()
                                        : QStringLiteral(": ") + escaped(idle.value(selector)));
            caption += QStringLiteral("</div>");
        }
        figures += QStringLiteral("<figure><img loading=\"lazy\" src=\"images/%1/%2.png\" "
                                  "width=\"%3\" height=\"%4\" alt=\"%5, %6\">"
                                  "<figcaption>%7</figcaption></figure>")
                       .arg(look.id, image.fileName())
                       .arg(drawn.size.width())
                       .arg(drawn.size.height())
                       .arg(escaped(look.title), escaped(image.state), caption);
    }
    QString notes;
    for (const QString &note : look.notes) {
        notes += QStringLiteral("<li>%1</li>").arg(escaped(note));
        search += QLatin1Char(' ') + note;
    }
    QString about = look.description.isEmpty()
        ? QString()
        : QStringLiteral("<div class=\"about\">%1</div>").arg(escaped(look.description));
    if (!notes.isEmpty())
        about += QStringLiteral("<ul class=\"notes\">%1</ul>").arg(notes);
    return QStringLiteral("<article class=\"card\" id=\"%1\" data-search=\"%2\"><h4><a "
                          "href=\"#%1\">%3</a></h4><div class=\"file\">%4</div>%5<div "
                          "class=\"images\">%6</div></article>\n")
        .arg(look.id, escaped(search.toLower()), escaped(look.title), escaped(look.file), about,
             figures);
}

QString stockIntroduction()
{
    return QStringLiteral(
               "<p>No style name targets these widgets, so every screen of the client gets them as "
               "the application-wide stylesheet leaves them. Each is drawn without any "
               "stylesheet, under the application-wide one, and with a screen's own sheet that "
               "brings back what the application-wide one takes away (the README explains each "
               "effect):</p><pre>%1</pre>")
        .arg(escaped(TavLooks::restoringSheet()));
}

QString legend()
{
    const auto box = [](const char *fill, const char *line, bool mark) {
        return QStringLiteral("<svg width=\"16\" height=\"16\" viewBox=\"0 0 16 16\"><rect x=\"0.5\" "
                              "y=\"0.5\" width=\"15\" height=\"15\" fill=\"%1\" stroke=\"%2\"/>"
                              "<path d=\"M1 1L15 15M15 1L1 15\" stroke=\"%2\"/>%3</svg>")
            .arg(QLatin1String(fill), QLatin1String(line),
                 mark ? QStringLiteral("<rect x=\"4\" y=\"4\" width=\"8\" height=\"8\" fill=\"%1\"/>")
                            .arg(QLatin1String(line))
                      : QString());
    };
    return QStringLiteral(
               "<div class=\"legend\" id=\"legend\"><b>How to read the pictures.</b> Each look is "
               "drawn by Qt from the carried sheets, in each state its rules style. The pictures "
               "that the sheets name belong to other modules of the client: a grey box with a "
               "cross stands in for each, at the size the declarations give (16 by 16 where they "
               "give none), with its file name on it where it is wide enough: "
               "%1 normal, %2 hover, %3 pressed, %4 disabled, %5 checked or selected, as the "
               "words of the file name say. <span class=\"ground\" style=\"background: "
               "repeating-conic-gradient(#dcdcdc 0 25%, #fff 0 50%) 0 0 / 16px 16px\"></span>"
               "White and grey squares show through where a look paints no ground of its own; a "
               "look whose text is light is drawn on <span class=\"ground\" style=\"background: "
               "repeating-conic-gradient(#3a3a3a 0 25%, #2a2a2a 0 50%) 0 0 / 16px 16px\"></span>"
               "dark squares, and a note names text that stays hard to read. A state that looks "
               "exactly like normal says \"same as normal\". Under each picture: its state, and for each rule it shows the "
               "selector, file:line and the declarations as written (search finds them too); a "
               "rule that changes no pixel of the picture (the gallery draws it again without the rule) "
               "is marked, with the reason where known."
               "</div>\n")
        .arg(box("#B8B8B8", "#606060", false), box("#979797", "#4A4A4A", false),
             box("#767676", "#3A3A3A", false), box("#DEDEDE", "#B4B4B4", false),
             box("#B8B8B8", "#606060", true));
}

QString anchorOf(const QString &text)
{
    QString anchor;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            anchor += c.toLower();
        else if (!anchor.endsWith(QLatin1Char('-')))
            anchor += QLatin1Char('-');
    }
    return anchor;
}

bool writeIndex(const QString &path, const QVector<TavLook> &looks,
                const QHash<QString, LookReport> &reports, const QString &counts)
{
    QString body;
    QString navigation;
    QString group;
    QString section;
    int groupNumber = 0;
    QStringList sections;
    const auto closeGroup = [&] {
        if (group.isNull())
            return;
        navigation += QStringLiteral("<details><summary><a href=\"#group%1\">%2</a> (%3)"
                                     "</summary><ul>%4</ul></details>")
                          .arg(groupNumber)
                          .arg(escaped(group),
                               sections.size() == 1
                                   ? QStringLiteral("1 section")
                                   : QStringLiteral("%1 sections").arg(sections.size()),
                               sections.join(QString()));
        sections.clear();
    };
    for (const TavLook &look : looks) {
        if (look.group != group) {
            if (!section.isNull())
                body += QStringLiteral("</section>\n");
            if (!group.isNull())
                body += QStringLiteral("</div>\n");
            closeGroup();
            group = look.group;
            section = QString();
            ++groupNumber;
            body += QStringLiteral("<div class=\"group\"><h2 id=\"group%1\">%2</h2>\n")
                        .arg(groupNumber)
                        .arg(escaped(group));
            if (look.kind == TavLook::Stock)
                body += stockIntroduction();
        }
        if (look.section != section) {
            if (!section.isNull())
                body += QStringLiteral("</section>\n");
            section = look.section;
            const QString anchor
                = QStringLiteral("s%1-%2").arg(groupNumber).arg(anchorOf(section));
            body += QStringLiteral("<section><h3 id=\"%1\">%2</h3>\n").arg(anchor, escaped(section));
            sections.append(
                QStringLiteral("<li><a href=\"#%1\">%2</a></li>").arg(anchor, escaped(section)));
        }
        body += card(look, reports.value(look.id));
    }
    if (!section.isNull())
        body += QStringLiteral("</section>\n");
    if (!group.isNull())
        body += QStringLiteral("</div>\n");
    closeGroup();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    out.setCodec("UTF-8"); // Qt 6 writes UTF-8 unless told otherwise
#endif
    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        << "<title>TavResource looks</title><style>" << pageStyle << "</style></head><body>\n"
        << "<header><h1>TavResource looks</h1><label for=\"search\">Search</label>"
        << "<input id=\"search\" type=\"search\" placeholder=\"style names, files, selectors, "
           "colours, sizes\" autofocus><span class=\"matches\" id=\"matches\" "
           "aria-live=\"polite\"></span><span class=\"counts\">"
        << escaped(counts) << "</span></header>\n<nav aria-label=\"Sections\">" << navigation
        << "</nav>\n<main>\n"
        << legend() << body << "</main>\n<script>" << pageScript << "</script></body></html>\n";
    out.flush();
    return file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    TavLooks::prepareProcess();
    // The library's qt.conf points Qt's paths at the application's directory, where the client
    // installs its plugins; this build tree has none there, so it names Qt's own.
    QCoreApplication::addLibraryPath(QStringLiteral(TAV_QT_PLUGIN_DIR));
    defaultHandler = qInstallMessageHandler(recordMessage);
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws every look of the carried stylesheets into PNG files and an "
                       "index.html."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringList {QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The directory to write into."),
                                    QStringLiteral("directory"), QStringLiteral("gallery"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Draw only the looks whose id starts with this "
                                                 "(repeatable); the index lists them alone."),
                                  QStringLiteral("id"));
    parser.addOption(output);
    parser.addOption(only);
    parser.process(app);

    QElapsedTimer timer;
    timer.start();
    if (TavLooks::prepareApplication().isEmpty())
        std::fprintf(stderr, "warning: the library's fonts could not be registered\n");
    if (!TavSkin::instance()->applyTheme(QStringLiteral("default"), false)) {
        std::fprintf(stderr, "applyTheme failed\n");
        return 1;
    }

    QVector<TavLook> looks = TavLooks::all();
    TavStandIns standIns;
    for (const TavLooks::TavStandInPicture &picture : TavLooks::standInPictures(looks))
        standIns.add(picture.path, picture.size, picture.key);
    const QStringList prefixes = parser.values(only);
    if (!prefixes.isEmpty()) {
        looks.erase(std::remove_if(looks.begin(), looks.end(),
                                   [&prefixes](const TavLook &look) {
                                       return std::none_of(prefixes.cbegin(), prefixes.cend(),
                                                           [&look](const QString &prefix) {
                                                               return look.id.startsWith(prefix);
                                                           });
                                   }),
                    looks.end());
        if (looks.isEmpty()) {
            std::fprintf(stderr,
                         "no look's id starts with %s (ids start with catalogue-, global-, "
                         "global_im-, resourceplugins-, screen-, sibling-, older-, stock-)\n",
                         qPrintable(prefixes.join(QLatin1String(" or "))));
            return 1;
        }
    }

    const QDir directory(parser.value(output));
    QHash<QString, LookReport> reports;
    QStringList layoutFaults;
    int images = 0;
    int styleNames = 0;
    QStringList files;
    for (const TavLook &look : qAsConst(looks)) {
        if (look.kind == TavLook::StyleName && look.file == TavLooks::composedSheets().at(1))
            ++styleNames;
        if (look.kind == TavLook::Screen && !files.contains(look.file))
            files.append(look.file);
        if (look.kind == TavLook::StyleName && look.file != TavLooks::composedSheets().at(1)
            && !files.contains(look.file))
            files.append(look.file);
        const QString folder = QStringLiteral("images/") + look.id;
        if (!directory.mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(directory.filePath(folder)));
            return 1;
        }
        LookReport &report = reports[look.id];
        QImage normal;
        for (int i = 0; i < look.images.size(); ++i) {
            const QString file = directory.filePath(
                folder + QLatin1Char('/') + look.images.at(i).fileName() + QStringLiteral(".png"));
            QStringList faults;
            const QImage picture = TavLooks::render(look, i, &faults);
            for (const QString &fault : qAsConst(faults))
                layoutFaults.append(QStringLiteral("%1 (%2): %3").arg(look.id, look.images.at(i).state, fault));
            report.faults.append(faults);
            if (i == 0)
                normal = picture;
            report.images.append({picture.size(), picture == normal});
            report.idle.append(TavLooks::idleRules(look, i, picture, looks));
            if (!picture.save(file, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            ++images;
        }
    }
    const QString counts
        = QStringLiteral("%1 style names of the catalogue, %2 per-screen and sibling "
                         "stylesheets, %3 looks, %4 pictures")
              .arg(styleNames)
              .arg(files.size())
              .arg(looks.size())
              .arg(images);
    const QString index = directory.filePath(QStringLiteral("index.html"));
    if (!writeIndex(index, looks, reports, counts)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(index));
        return 1;
    }

    QTextStream out(stdout);
    out << counts << '\n'
        << "stand-in pictures: " << standIns.count() << '\n'
        << "drawn in " << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s\n";
    if (!layoutFaults.isEmpty()) {
        out << "cut off or overlapping (" << layoutFaults.size() << "):\n";
        for (const QString &fault : qAsConst(layoutFaults))
            out << "  " << fault << '\n';
    }
    if (!warnings.isEmpty()) {
        out << "Qt's warnings while drawing (" << warnings.size() << "):\n";
        for (const QString &warning : qAsConst(warnings))
            out << "  " << warning << '\n';
    }
    out << "index: " << QDir(index).absolutePath() << '\n';
    return 0;
}
