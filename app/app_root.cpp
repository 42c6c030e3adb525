/*
 * Builds the root timeline from the rows of screenTable(). The constructor puts a script on each
 * row's frame; arrive() runs the row there, and attach() turns each of its attachments into a
 * click listener, a scroller's set-up or a call on the options panel. registerAppRoot() walks the
 * same table to state the labels and objects the content must have, so a new kind of step needs a
 * branch in both attach() and neededObject().
 */
#include "app/app_root.hpp"

#include "app/links.hpp"
#include "common/named_child.hpp"
#include "common/overloaded.hpp"
#include "platform/display/stage.hpp"

#include <optional>
#include <string>

namespace fg {

AppRoot::AppRoot(Clip& clip)
    : clip_(clip)
    , options_(clip)
{
    // Each script keeps a reference to its row, and attach() uses addresses inside it as listener
    // keys, so the table must neither move nor change while the root lives.
    for (const ScreenRow& row : screenTable()) {
        clip.addFrameScript(row.frame, [this, &row] { arrive(row); });
    }
}

void AppRoot::arrive(const ScreenRow& row)
{
    if (row.stopRoot) {
        clip_.stop();
    }
    if (row.silence) {
        stopAllSounds(clip_);
    }
    for (const Attachment& a : row.attachments) {
        attach(a);
    }
}

void AppRoot::attach(const Attachment& a)
{
    // The row's address keys the handler: the same button wired on every visit acts once per click.
    const ListenerKey key{&a, 0};
    Stage& stage = clip_.stage();
    // Adds act as the click listener under this attachment's key; where the name finds no button,
    // nothing is wired.
    const auto onClick = [this, key](std::string_view name, Handler act) {
        if (Button* button = namedButton(clip_, name)) {
            button->addListener(EventType::Click, key, std::move(act));
        }
    };
    std::visit(
        Overloaded{
            [&](const act::GoTo& g) {
                if (Button* button = namedButton(clip_, g.button)) {
                    wireGoTo(*button, key, g.target);
                }
            },
            [&](const act::GoToFrame1& g) { onClick(g.button, [this](const Event&) { goToFrame1(clip_); }); },
            [&](const act::HomePage& l) {
                onClick(l.button, [&stage](const Event&) { stage.browser().open(homePageAddress(), kNewWindow); });
            },
            [&](const act::WebMap& l) {
                onClick(l.button, [&stage](const Event&) { stage.browser().open(webMapAddress(), ""); });
            },
            [&](const act::ReportForm& l) {
                onClick(l.button, [&stage](const Event&) { stage.browser().open(reportFormAddress(), kNewWindow); });
            },
            [this](const act::Scroll& s) {
                // use.state is a pointer to member that picks one scroller out of scrollers_. It
                // is null by default, so every Scroll row has to name one before it gets here.
                if (DisplayObject* content = namedChild(clip_, s.content)) {
                    (scrollers_.*s.use.state).setUp(clip_, *content, s.use.ease, s.use.upper, s.use.lower);
                }
            },
            [this](const act::HideOptions&) { options_.hide(); },
            [this](const act::MenuKey&) { options_.listenForMenuKey(); },
        },
        a);
}

namespace {

// The object a step wires on its screen and the kinds it may be; a step that wires none needs nothing.
std::optional<NeededObject> neededObject(const Attachment& a, int frame)
{
    // The frame goes into the need because an object is asked for on its own screen's frame.
    const auto button = [frame](std::string_view name) {
        return NeededObject{frame, std::string(name), kindBit(SymbolKind::Button)};
    };
    // std::visit needs one return type from all branches, so each lambda spells out the optional,
    // even those that return a plain NeededObject or nullopt.
    return std::visit(Overloaded{
                          [&](const act::GoTo& g) -> std::optional<NeededObject> { return button(g.button); },
                          [&](const act::GoToFrame1& g) -> std::optional<NeededObject> { return button(g.button); },
                          [&](const act::HomePage& l) -> std::optional<NeededObject> { return button(l.button); },
                          [&](const act::WebMap& l) -> std::optional<NeededObject> { return button(l.button); },
                          [&](const act::ReportForm& l) -> std::optional<NeededObject> { return button(l.button); },
                          [frame](const act::Scroll& s) -> std::optional<NeededObject> {
                              // A scrolled content may be of either kind, so both bits are set;
                              // attach() looks it up as a plain DisplayObject.
                              return NeededObject{frame, std::string(s.content),
                                  kindBit(SymbolKind::Clip) | kindBit(SymbolKind::Button)};
                          },
                          [](const act::HideOptions&) -> std::optional<NeededObject> { return std::nullopt; },
                          [](const act::MenuKey&) -> std::optional<NeededObject> { return std::nullopt; },
                      },
        a);
}

} // namespace

void registerAppRoot(Registry& registry)
{
    ClassNeeds needs;
    needs.minFrames = kRootFrames;
    for (const ScreenRow& row : screenTable()) {
        if (!row.label.empty()) {
            needs.labels.push_back({std::string(row.label), row.frame});
        }
        // The options panel stands on every screen on which the menu key may be released.
        needs.objects.push_back({row.frame, std::string(kOptionsPanel), kindBit(SymbolKind::Clip)});
        for (const Attachment& a : row.attachments) {
            if (auto need = neededObject(a, row.frame)) {
                needs.objects.push_back(std::move(*need));
            }
        }
    }
    // The exit button is asked for once, by its path inside the panel and on frame 1, while the
    // panel itself is asked for on each screen's frame.
    needs.objects.push_back(
        {1, std::string(kOptionsPanel) + "/" + std::string(kExitButton), kindBit(SymbolKind::Button)});
    registry.add<AppRoot>(std::string(kRootClass), std::move(needs));
}

} // namespace fg
