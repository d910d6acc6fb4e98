#include "scenes/shell_services.hpp"

#include "engine/object/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/skins.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/google_firebase.hpp"
#include "shell/services/skin_config_data.hpp"

namespace scenes {

void addShellServices(engine::Scene& scene) {
    if (!shell::AdmobDlg::_instance.get()) scene.create("AdmobDlg").addComponent<shell::AdmobDlg>();

    if (!shell::skinConfigData::instance.get()) {
        auto& catalogue = scene.create("skinConfigData").addComponent<shell::skinConfigData>();
        for (const SkinLook& look : skinLooks())
            *catalogue.templateField(look.key) =
                engine::Ref<engine::GameObject>(buildSkinTemplate(scene, look));
    }

    if (!shell::GoogleFirebase::_instance.get())
        scene.create("GoogleFirebase").addComponent<shell::GoogleFirebase>();
}

}  // namespace scenes
