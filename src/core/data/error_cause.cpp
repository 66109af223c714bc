/*
 * Turns the codes of a database failure into one Portuguese sentence by searching two constant
 * tables, one keyed by errno values and one by gds codes. A system error found in the first table
 * settles the answer, because it names the concrete reason behind a general I/O failure. Otherwise
 * the codes are tried in the order given, and an empty string tells the caller that nothing
 * matched.
 */
#include "core/data/error_cause.h"

#include <cerrno>
#include <ibase.h>

namespace zumar::data {

namespace {

// texto points to a UTF-8 literal, so entries own nothing and must be read with fromUtf8.
struct Causa {
    long codigo;
    const char* texto;
};

const Causa kSistema[] = {
    {ENOSPC, "faltou espaço em disco"},
    {EDQUOT, "faltou espaço em disco (a cota do usuário acabou)"},
    {EFBIG, "faltou espaço em disco (o arquivo passou do tamanho que o sistema permite)"},
    {ENOENT, "o arquivo ou a pasta não existe"},
    {EACCES, "o sistema negou o acesso ao arquivo ou à pasta"},
};

// Entry order gives no priority here: each code appears once, and the order of the codes passed in
// decides between two matches.
const Causa kFirebird[] = {
    {isc_network_error, "o servidor de banco de dados não respondeu"},
    {isc_net_read_err, "a conexão com o servidor de banco de dados foi perdida"},
    {isc_net_write_err, "a conexão com o servidor de banco de dados foi perdida"},
    {isc_lost_db_connection, "a conexão com o servidor de banco de dados foi perdida"},
    {isc_conn_lost, "a conexão com o servidor de banco de dados foi perdida"},
    {isc_att_shutdown, "a conexão com o servidor de banco de dados foi encerrada"},
    {isc_login, "o servidor recusou o usuário ou a senha"},
    {isc_lock_timeout, "a base de dados está em uso por outro programa ou servidor"},
    {isc_already_opened, "a base de dados está em uso por outro programa ou servidor"},
    {isc_gbak_disk_space_ex, "faltou espaço em disco"},
    {isc_gbak_open_bkup_error, "o arquivo da cópia de segurança não pôde ser aberto"},
    {isc_gbak_inv_bkup_ver, "a cópia de segurança foi feita por uma versão do Firebird mais nova que esta"},
    {isc_gbak_inv_bkup_ver2, "a cópia de segurança foi feita por uma versão do Firebird mais nova que esta"},
    {isc_gbak_missing_bkup_desc, "o arquivo não é uma cópia de segurança do Firebird (está vazio, danificado ou é de outro tipo)"},
    {isc_gbak_unexp_eof, "o arquivo da cópia de segurança termina antes do fim da cópia"},
    {isc_io_error, "erro de leitura ou gravação no arquivo da base de dados"},
    {isc_io_read_err, "erro de leitura no arquivo da base de dados"},
    {isc_io_write_err, "erro de gravação no arquivo da base de dados"},
    {isc_sort_err, "o banco de dados não conseguiu ordenar os dados da consulta (falta espaço temporário no servidor)"},
    {isc_virmemexh, "falta de memória no computador"},
    {isc_sort_mem_err, "o banco de dados não conseguiu ordenar os dados da consulta (falta memória no servidor)"},
};

} // namespace

QString causaPorCodigo(const std::vector<long>& codigos, long erroDoSistema)
{
    // With isc_io_error and ENOSPC together the answer is the lack of disk space, not the read or
    // write error. Zero, meaning no system error, matches no entry, and an unlisted number also
    // falls through to the gds codes.
    for (const Causa& causa : kSistema)
        if (erroDoSistema == causa.codigo)
            return QString::fromUtf8(causa.texto);
    // The codes form the outer loop, so isc_io_error followed by isc_io_read_err gives the general
    // I/O text of the first.
    for (long codigo : codigos)
        for (const Causa& causa : kFirebird)
            if (codigo == causa.codigo)
                return QString::fromUtf8(causa.texto);
    return {};
}

QString causaPorCodigo(const DatabaseError& erro)
{
    return causaPorCodigo(erro.codes(), erro.systemError());
}

// Built from the table itself, so a new entry in kSistema shows up here without a second list to
// maintain.
std::vector<long> errosDoSistemaConhecidos()
{
    std::vector<long> erros;
    for (const Causa& causa : kSistema)
        erros.push_back(causa.codigo);
    return erros;
}

} // namespace zumar::data
