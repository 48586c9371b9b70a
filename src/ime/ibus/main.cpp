// The IBus engine process of Quillmaren's input methods. The daemon starts it with --ibus as
// the component file says; started by hand, it registers the component itself. It speaks to
// the application only through IBus: problems go to its own error output (the daemon's log).
#include "QuillmarenEngine.h"

#include <cstring>

namespace {

/// The bus name of the component, as the component file names it.
constexpr const char *ComponentName = "org.freedesktop.IBus.Quillmaren";

/// Both engines, for a process started without the daemon's --ibus (for development).
void RegisterComponent(IBusBus *bus)
{
    IBusComponent *component = ibus_component_new(ComponentName, "Quillmaren input methods", QUILL_VERSION,
                                                  "Proprietary", "Bertovan", "", "", "quillmaren");
    // As the component file describes them (quillmaren.xml.in): listed under Japanese, each
    // with its symbol.
    const struct {
        const char *name, *longname, *description, *symbol;
    } engines[] = {
        {AccentEngineName, "Quillmaren 欧文アクセント", "Accented letters through trigger keys", "é"},
        {PhoneticEngineName, "Quillmaren 発音記号", "Phonetic symbols from a letter's candidates", "ə"},
    };
    for (const auto &engine : engines)
        ibus_component_add_engine(component,
                                  ibus_engine_desc_new_varargs("name", engine.name, "longname", engine.longname,
                                                               "description", engine.description, "language", "ja",
                                                               "license", "Proprietary", "author", "Bertovan", "layout",
                                                               "default", "symbol", engine.symbol, nullptr));
    ibus_bus_register_component(bus, component);
    g_object_unref(component);
}

void Disconnected(IBusBus *, gpointer)
{
    ibus_quit();
}

}  // namespace

int main(int argc, char *argv[])
{
    bool startedByDaemon = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ibus") == 0)
            startedByDaemon = true;
        else
            g_printerr("ibus-engine-quillmaren: unknown argument %s ignored\n", argv[i]);
    }
    ibus_init();
    IBusBus *bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        g_printerr("ibus-engine-quillmaren: no IBus daemon to serve\n");
        return 1;
    }
    g_signal_connect(bus, "disconnected", G_CALLBACK(Disconnected), nullptr);

    IBusFactory *factory = ibus_factory_new(ibus_bus_get_connection(bus));
    ibus_factory_add_engine(factory, AccentEngineName, QuillmarenEngineType());
    ibus_factory_add_engine(factory, PhoneticEngineName, QuillmarenEngineType());
    if (startedByDaemon)
        ibus_bus_request_name(bus, ComponentName, 0);
    else
        RegisterComponent(bus);
    ibus_main();
    return 0;
}
