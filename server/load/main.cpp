// karvelon-arena-load: drives running arena servers with conquests and checks
// the final season against every acknowledged answer. JSON report on stdout;
// status 0 when consistent, 1 when not, 2 on bad arguments. With
// --write-wrk-script FILE it writes a wrk script for conquests instead.
#include <iostream>

#include "load/ArenaLoad.h"

int main(int argc, char** argv) {
    arena::LoadOptions o;
    std::string wrkScript;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            const std::string v = argv[++i];
            if (a == "--url") {
                o.urls.push_back(v);
            } else if (a == "--season") {
                o.season = v;
            } else if (a == "--clients") {
                o.clients = std::stoi(v);
            } else if (a == "--seconds") {
                o.seconds = std::stod(v);
            } else if (a == "--write-wrk-script") {
                wrkScript = v;
            } else if (a == "--seed") {
                o.seed = std::stoull(v);
            } else {
                throw std::invalid_argument("unknown option " + a);
            }
        }
        if (o.urls.empty() || o.season.empty() || o.clients < 1 || o.seconds <= 0) {
            throw std::invalid_argument("--url URL (one or more), --season NAME, --clients N and --seconds S");
        }
    } catch (const std::exception& e) {
        std::cerr << "karvelon-arena-load: " << e.what() << "\n";
        return 2;
    }
    if (!wrkScript.empty()) {
        std::string error;
        if (!arena::WriteWrkScript(o, wrkScript, error)) {
            std::cerr << "karvelon-arena-load: " << error << "\n";
            return 1;
        }
        return 0;
    }
    const arena::LoadReport report = arena::RunLoad(o);
    std::cout << report.Json().dump(2) << std::endl;
    return report.Ok() ? 0 : 1;
}
