#pragma once

namespace zumar::data {
class Connection;
}

namespace zumar::params {

// Rolls back what is open on the connection; a failing rollback is only logged, as the
// caller is already on its way out of an error.
void desfaz(data::Connection& conexao);

} // namespace zumar::params
