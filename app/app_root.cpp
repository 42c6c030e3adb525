#include "app/app_root.hpp"

#include "app/links.hpp"
#include "common/named_child.hpp"
#include "platform/display/stage.hpp"

namespace fg {

AppRoot::AppRoot(Clip& clip)
    : clip_(clip)
    , options_(clip)
{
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
    switch (a.act) {
    case Act::HideOptions: options_.hide(); return;
    case Act::MenuKey: options_.listenForMenuKey(); return;
    case Act::Scroll: {
        if (DisplayObject* content = namedChild(clip_, a.object)) {
            (scrollers_.*a.scroll.state).setUp(clip_, *content, a.scroll.ease, a.scroll.upper, a.scroll.lower);
        }
        return;
    }
    default: break;
    }

    auto* button = namedButton(clip_, a.object);
    if (button == nullptr) {
        return;
    }
    // The row's address keys the handler: the same button wired on every visit acts once per click.
    const ListenerKey key{&a, 0};
    Stage& stage = clip_.stage();
    switch (a.act) {
    case Act::GoTo: wireGoTo(*button, key, a.target); break;
    case Act::GoToFrame1:
        button->addListener(EventType::Click, key, [this](const Event&) { goToFrame1(clip_); });
        break;
    case Act::HomePage:
        button->addListener(
            EventType::Click, key, [&stage](const Event&) { stage.browser().open(homePageAddress(), kNewWindow); });
        break;
    case Act::WebMap:
        button->addListener(
            EventType::Click, key, [&stage](const Event&) { stage.browser().open(webMapAddress(), ""); });
        break;
    case Act::ReportForm:
        button->addListener(
            EventType::Click, key, [&stage](const Event&) { stage.browser().open(reportFormAddress(), kNewWindow); });
        break;
    default: break;
    }
}

void registerAppRoot(Registry& registry)
{
    ClassNeeds needs;
    needs.minFrames = kRootFrames;
    for (const ScreenRow& row : screenTable()) {
        if (!row.label.empty()) {
            needs.labels.push_back({std::string(row.label), row.frame});
        }
        // The options panel stands on every screen on which the menu key may be released.
        needs.objects.push_back({row.frame, "options_mc", kindBit(SymbolKind::Clip)});
        for (const Attachment& a : row.attachments) {
            if (a.act == Act::MenuKey || a.act == Act::HideOptions) {
                continue;
            }
            const unsigned kinds = a.act == Act::Scroll ? kindBit(SymbolKind::Clip) | kindBit(SymbolKind::Button)
                                                        : kindBit(SymbolKind::Button);
            needs.objects.push_back({row.frame, std::string(a.object), kinds});
        }
    }
    needs.objects.push_back({1, "options_mc/Exit_btn", kindBit(SymbolKind::Button)});
    registry.add<AppRoot>(std::string(kRootClass), std::move(needs));
}

} // namespace fg
