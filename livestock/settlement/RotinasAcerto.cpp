/*
 * Rounds and cuts money, puts a day into words, keeps the session's chosen advances and asks a
 * supervisor to confirm an action. The advances live in a work table whose rows are told apart by
 * id_sessao, which both the query and the clean-up filter on. A confirmation runs from the login
 * form through the check of the employee's right to the audit line, and an empty user name stands
 * for a refusal at any step.
 */
#include "livestock/settlement/RotinasAcerto.h"

#include <cmath>

#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoSQL.h"
#include "livestock/settlement/U_LoginFaturamento.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kDiasPortugues[] = {
    "Um",           "Dois",         "Três",         "Quatro",         "Cinco",
    "Seis",         "Sete",         "Oito",         "Nove",           "Dez",
    "Onze",         "Doze",         "Treze",        "Quatorze",       "Quinze",
    "Dezesseis",    "Dezessete",    "Dezoito",      "Dezenove",       "Vinte",
    "Vinte e Um",   "Vinte e Dois", "Vinte e Três", "Vinte e Quatro", "Vinte e Cinco",
    "Vinte e Seis", "Vinte e Sete", "Vinte e Oito", "Vinte e Nove",   "Trinta",
    "Trinta e Um"};

const char* const kDiasEspanhol[] = {
    "Uno",          "Dos",        "Tres",        "Cuatro",     "Cinco",       "Seis",
    "Siete",        "Ocho",       "Nueve",       "Diez",       "Once",        "Doce",
    "Trece",        "Catorce",    "Quince",      "Dieciséis",  "Diecisiete",  "Dieciocho",
    "Diecinueve",   "Veinte",     "Veintiuno",   "Veintidós",  "Veintitrés",  "Veinticuatro",
    "Veinticinco",  "Veintiséis", "Veintisiete", "Veintiocho", "Veintinueve", "Treinta",
    "Treinta y uno"};

const char* const kSqlLimpaEscolhidos = R"sql(
 delete /*PRG# 3321*/ vorta_pec.temp_adiantamento_nota_entrada
  where id_sessao = vorta_pec.pkg_acerto.id_sessao
)sql";

}  // namespace

// The three branches exclude each other, so UNION ALL repeats no row. FINANCEIRO rows count as
// payable titles as they are. Rows with TITULO_PAGAR = 1 hold the title's number in the id column
// and are joined on SEQUENCIAL_TITULO_PAGAR; the others hold the advance's own id, and
// titulo_pagar then tells whether that advance has a title. A null TIPO is read as a blank, since
// a plain <> would drop the row.
const char* const kSqlAdiantamentosEscolhidos = R"sql(
SELECT /*PRG# 3321*/ T.codigo_empenho, T.valor, T.tipo, T.id_adiantamento_compra_gado,
       1 titulo_pagar, E.DESCRICAO "Empenho"
  FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND T.TIPO = 'FINANCEIRO'
   AND T.ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
UNION ALL
SELECT T.codigo_empenho, T.valor, T.tipo, T.id_adiantamento_compra_gado,
       CASE WHEN A.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1 ELSE 0 END, E.DESCRICAO
  FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  JOIN VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.SEQUENCIAL_TITULO_PAGAR = T.ID_ADIANTAMENTO_COMPRA_GADO
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND NVL(T.TIPO, ' ') <> 'FINANCEIRO'
   AND T.TITULO_PAGAR = 1 AND T.ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
UNION ALL
SELECT T.codigo_empenho, T.valor, T.tipo, T.id_adiantamento_compra_gado,
       CASE WHEN A.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1 ELSE 0 END, E.DESCRICAO
  FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  JOIN VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.ID_ADIANTAMENTO_COMPRA_GADO = T.ID_ADIANTAMENTO_COMPRA_GADO
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND NVL(T.TIPO, ' ') <> 'FINANCEIRO'
   AND NVL(T.TITULO_PAGAR, 0) = 0 AND T.ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

void LimpaAdiantamentosEscolhidos() { ExecutaSQL(kSqlLimpaEscolhidos); }

double Redonda(int Casas, double Valor) {
  // The value times ten to the places, rounded half to even; the original
  // divided back by 100 whatever the places, and every caller passes 2.
  return Arredonda(0, Valor * std::pow(10.0, Casas)) / 100.0;
}

// Halves go away from zero here, unlike in Redonda: 0.03125 becomes 312.5, then 313, and gives
// 0.0313.
double Redonda4(double Valor) { return std::round(Valor * 10000.0) / 10000.0; }

double TruncaDuas(double Valor) {
  const double centavos = Valor * 100.0;
  // A product that misses a whole cent only by the float's last bits is
  // that cent: the database computes these in decimals.
  const double inteiro = std::round(centavos);
  // 0.29 times 100 is held as 28.999999999999996, which a bare cut would turn into 0.28; it lies
  // within the tolerance of 29 and stays 0.29. 2.349 gives 234.9, too far from 235, and is cut to
  // 2.34.
  if (std::fabs(centavos - inteiro) < 1e-6) return inteiro / 100.0;
  return std::trunc(centavos) / 100.0;
}

std::string DiaExtenso(int Dia, bool Espanhol) {
  // Keeps the index Dia - 1 inside the 31 entries of both tables.
  if (Dia < 1 || Dia > 31) return {};
  return Espanhol ? kDiasEspanhol[Dia - 1] : kDiasPortugues[Dia - 1];
}

bool PaisEspanhol() { return ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860; }

bool DireitoFuncionario(const std::string& Usuario, const char* Coluna) {
  // A column name cannot be a bound parameter and is joined into the statement, so it has to pass
  // as an identifier first. The user name is bound.
  ExigeIdentificador(Coluna);
  auto q =
      AbreQuery(std::string("SELECT /*PRG# 3321*/ ") + Coluna +
                    " DIREITO FROM VORTA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(:USUARIO)",
                {{"USUARIO", Variant(Usuario)}});
  // A user without an employee record has no right, and neither has one whose column holds
  // anything but 1.
  return !q->IsEmpty() && ValorOuZero(q->FieldByName("DIREITO")->Value()) == 1;
}

std::string SupervisorAcerto(TComponent* Owner, const char* Direito) {
  auto* login = make<TF_LoginFaturamento>(Owner, "F_LoginFaturamento");
  // Frees the form on every way out, also when an exception passes. The returned name is built
  // before this runs, so reading current_user in the return is valid.
  ScopeExit libera([login] { login->Free(); });
  login->ShowModal();
  // A login that did not connect ends without a message from here; only the missing right is told
  // below.
  if (!login->conectou) return {};
  if (!DireitoFuncionario(login->current_user, Direito)) {
    MessageDlg("Usuário sem permissão para esta operação!", mtWarning, {mbOK});
    return {};
  }
  return login->current_user;
}

void GravaLiberacaoSupervisor(const std::string& Acao, const std::string& Supervisor) {
  GravaLogAuditoria(Acao + " - liberado por " + Supervisor, "ACESSO", "TF_LoginFaturamento");
}

// The audit line is written before true is returned, so if writing it throws, the caller is not
// granted the access. A refusal writes nothing.
bool ConfirmaSupervisorAcerto(TComponent* Owner, const char* Direito, const std::string& Acao) {
  const std::string supervisor = SupervisorAcerto(Owner, Direito);
  if (supervisor.empty()) return false;
  GravaLiberacaoSupervisor(Acao, supervisor);
  return true;
}

}  // namespace vorta
