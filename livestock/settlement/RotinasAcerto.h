#pragma once
// What the settlement screens share: money rounded and cut as the
// settlement rounds and cuts it, the day of a due date in words, and the
// supervisor's confirmation that guards the settlement's shortcuts, its
// real settlements and their release.
#include <string>

namespace vorta {

class TComponent;

// Valor x 10^Casas rounded half to even, divided back by 100: every caller
// rounds to cents (Casas = 2), which is what the settlement always meant.
double Redonda(int Casas, double Valor);
// To the four decimals of a currency amount.
double Redonda4(double Valor);
// Cut toward zero to two decimals, as the database's TRUNC(x, 2): a value
// that is a whole number of cents stays what it is (333.3 stays 333.30,
// however the float holds it).
double TruncaDuas(double Valor);
// "Um" .. "Trinta e Um", or "Uno" .. "Treinta y uno"; empty outside 1..31.
std::string DiaExtenso(int Dia, bool Espanhol = false);
// The configured country is 5860 (the company's prints and amounts in
// Spanish).
bool PaisEspanhol();

// Whether the employee record of Usuario has the right named by Coluna of
// VORTA_RH.FUNCIONARIO (a column the program names) set to 1.
bool DireitoFuncionario(const std::string& Usuario, const char* Coluna);

// The settlement login: the person at the keyboard types a user of the
// store and its password; the user must hold Direito. The user who
// confirmed both, or empty (a missing right is told).
std::string SupervisorAcerto(TComponent* Owner, const char* Direito);
// The access a confirmed supervisor grants (a window of shortcuts, a view):
// written to the audit log under that user with Acao as it is granted.
// True when both the password and the right were confirmed.
bool ConfirmaSupervisorAcerto(TComponent* Owner, const char* Direito, const std::string& Acao);
// The audit line of what a supervisor's confirmation let through: written
// by the action itself, in its transaction, once it is decided.
void GravaLiberacaoSupervisor(const std::string& Acao, const std::string& Supervisor);

// The advances this connection chose for an order (:id_ordem_compra_gado)
// in the work table TEMP_ADIANTAMENTO_NOTA_ENTRADA: codigo_empenho, valor,
// tipo, id_adiantamento_compra_gado (the payable title when titulo_pagar is
// 1) and "Empenho". A settlement's save moves them into its advances.
extern const char* const kSqlAdiantamentosEscolhidos;
// Empties this connection's chosen advances; another clerk's stay.
void LimpaAdiantamentosEscolhidos();

}  // namespace vorta
