#pragma once

namespace zumar::data {
class Connection;
class Query;
}

namespace zumar::params {

// Rolls back what is open on the connection; a failing rollback is only logged, as the
// caller is already on its way out of an error.
void desfaz(data::Connection& conexao);

// Writes the data set's pending changes in one transaction of the connection (begun here when
// none is open). When the database takes every row: committed, the changes merged, 0 returned.
// Otherwise: rolled back, the changes kept pending, the count of refused rows returned
// (lastApplyError() says why). What the database raises is thrown; the caller rolls back.
int gravaAlteracoes(data::Query& cds, data::Connection& conexao);

} // namespace zumar::params
