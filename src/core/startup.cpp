/*
 * Sets up the process-wide settings, then builds the data modules in a fixed order and later
 * destroys them in reverse. The modules and the termination flag live in function-local statics
 * that the start, end and termination functions share. A failure while the first module is created
 * raises the flag instead of leaving iniciaModulos.
 */
#include "core/startup.h"

#include "core/app_exception.h"
#include "core/data/design_flags.h"
#include "core/data/firebird_client.h"
#include "core/data/format_settings.h"
#include "core/dm.h"
#include "core/dm_base.h"
#include "core/dm_log.h"
#include "core/installation.h"
#include "core/messages.h"

#include <QApplication>

namespace zumar {

namespace {

bool& termino()
{
    static bool requested = false;
    return requested;
}

std::unique_ptr<TDM>& modulo()
{
    static std::unique_ptr<TDM> dm;
    return dm;
}

std::unique_ptr<TdmBase>& moduloBase()
{
    static std::unique_ptr<TdmBase> base;
    return base;
}

std::unique_ptr<TdmNewLog>& moduloLog()
{
    static std::unique_ptr<TdmNewLog> log;
    return log;
}

} // namespace

void solicitaTermino() { termino() = true; }
bool terminoSolicitado() { return termino(); }
void limpaTermino() { termino() = false; }

void iniciaModulos(const QStringList& arguments)
{
    DesignFlags::current() = DesignFlags::fromArguments(arguments);
    FormatSettings::current() = FormatSettings::fromSystem();
    Installation::current() = Installation::load(programFolder());
    // Needs the installation settings loaded just above, and comes before TDM is created.
    data::fb::setClientLibraryName(Installation::current().clientLibrary);
    data::DataSet::setRequiredFieldReporter([](const QString& texto) { mensagem(texto, MsgTipo::Personalizado, Botao::Ok); });

    modulo() = std::make_unique<TDM>();
    try {
        // Runs apart from the constructor, so the TDM object stays in place when this call throws.
        modulo()->DataModuleCreate();
    } catch (const data::fb::StopRequested&) {
        // a stop signal came while the database's server kept us waiting: the program ends on it
    } catch (const std::exception& e) {
        // the later steps still run; the program ends when the message loop would start
        AppException(e);
        solicitaTermino();
    }
    moduloBase() = std::make_unique<TdmBase>();
    moduloLog() = std::make_unique<TdmNewLog>();
}

void finalizaModulos()
{
    // Reverse order of creation: the module built first goes last.
    moduloLog().reset();
    moduloBase().reset();
    modulo().reset();
}

} // namespace zumar
