#include "core/dm.h"
#include "core/startup.h"

#include <QApplication>
#include <QTextStream>

// Runs the start steps and reports what they found; the main window comes later.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zumar::iniciaModulos(QApplication::arguments());
    QTextStream out(stdout);
    int status = 1;
    if (zumar::DM && zumar::DM->CadCli && !zumar::terminoSolicitado()) {
        zumar::TCadCli& cli = *zumar::DM->CadCli;
        out << "Base de dados: " << zumar::DM->Conexao.parameters().database << "\n"
            << "Exercício: " << cli.Exercicio() << "\n"
            << "Cliente: " << cli.CLNT1() << " (" << cli.CIDADE() << "/" << cli.Estado() << ")\n";
        status = 0;
    }
    zumar::finalizaModulos();
    return status;
}
