/*
 * Looks up the module's script class under the "Net." prefix first and then bare, logging an error
 * and leaving script null when neither exists.
 */
#include "netclient/script_module.hpp"

#include "netclient/dbg.hpp"

namespace Net {

ScriptModule::ScriptModule(std::string modulename) : name(std::move(modulename)) {
    script = ScriptClass::named("Net." + name);
    if (!script) script = ScriptClass::named(name);
    if (!script) Dbg::ERROR_MSG("can't load(Net." + name + ")!");
}

}  // namespace Net
