// The searches of the form (its buttons and the F3 keys of the edits) and
// the Citibank branch name.
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// The number handed to PesquisaPalavra follows the place of the code in the select list: 2 here,
// where the code comes second, and 1 for kSqlParametroInss, where it comes first. Reordering the
// columns means changing the call too.
constexpr const char* kSqlBanco = R"sql(
SELECT /*PRG #6018 */ NOME "Nome", CODIGO_BANCO "Código" FROM VORTA_FIN.BANCO WHERE Nome Like :WordSearch
)sql";

constexpr const char* kSqlBancoPagador = R"sql(
SELECT /*PRG #6018 */ NOME "Nome", CODIGO_BANCO "Código" FROM VORTA_FIN.BANCO
 WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND Nome Like :WordSearch
)sql";

// The types of the payee's bank only, whatever the paying bank.
constexpr const char* kSqlTipoCodBar = R"sql(
SELECT /*PRG #6018 */ descricao "Descrição", id_tipo_codbar "Código" FROM VORTA_FIN.TIPO_CODBAR
 WHERE Codigo_Banco = :Codigo_Banco AND descricao LIKE :wordsearch
)sql";

constexpr const char* kSqlParametroInss = R"sql(
SELECT /*PRG #6018 */ codigo "Código", SUBSTR(descricao, 1, 250) "Descrição" FROM VORTA_RH.PARAMETRO_PAGAMENTO_INSS
 WHERE descricao LIKE :WordSearch
)sql";

// #FILIAIS# is replaced with the text of SQL_FilialCitiBank before the query opens, so that list
// must keep the quoted alias "Código" filtered here and the "Filial" column read for the label.
constexpr const char* kSqlFilialPorCodigo = R"sql(
SELECT /*PRG #6018 */ * FROM (#FILIAIS#) WHERE "Código" = :codigo_filial
)sql";

}  // namespace

// Finds the button's row in Pesquisas(), focuses its edit, runs the search of its type, writes the
// answer to its column and then runs its exit event, if it names one. A button without a row does
// nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::Pesquisa(const std::string& Botao) {
  const TPesquisa* p = nullptr;
  for (const TPesquisa& x : Pesquisas())
    if (Botao == x.Botao) p = &x;
  if (!p) return;
  TQuery* r = Registro();
  auto* alvo = Controle<TWinControl>(p->Edit);
  if (alvo->CanFocus()) alvo->SetFocus();
  // The bar-code types are filtered by the payee's bank, so that bank must be filled first.
  // Without it the focus goes to the bank edit of the page that owns this type edit, and EAbort
  // ends the search before any list opens.
  if (p->ExigeBancoFornecedor &&
      Trim(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString()).empty()) {
    for (const TPaginaCobranca& c : PaginasCobranca())
      if (std::string(c.TipoCodBar) == p->Edit) {
        auto* banco = Controle<TWinControl>(c.BancoFornecedor);
        if (banco->CanFocus()) banco->SetFocus();
      }
    throw EAbort();
  }
  Variant valor;
  bool comoTexto = false;
  switch (p->Tipo) {
    case TTipoPesquisa::Banco:
      valor = PesquisaPalavra(kSqlBanco, 2);
      break;
    case TTipoPesquisa::BancoPagador:
      valor = PesquisaPalavra(kSqlBancoPagador, 2);
      break;
    case TTipoPesquisa::TipoCodBar:
      valor =
          PesquisaPalavra(kSqlTipoCodBar, 2,
                          {{"Codigo_Banco", r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value()}});
      break;
    case TTipoPesquisa::ParametroInss:
      valor = PesquisaPalavra(kSqlParametroInss, 1);
      break;
    // This search and the next share one list and differ only in the column taken, 1 or 3. Both
    // answers are written as text, because the other path turns the value into a number and a code
    // such as "0012" would lose its zeros.
    case TTipoPesquisa::CodigoGps:
      valor = PesquisaLista(SQL_TipoDocUnb, 1);
      comoTexto = true;
      break;
    case TTipoPesquisa::TipoDocumentoGps:
      valor = PesquisaLista(SQL_TipoDocUnb, 3);
      comoTexto = true;
      break;
    case TTipoPesquisa::FilialCitiBank:
      valor = PesquisaLista(SQL_FilialCitiBank, 1);
      comoTexto = true;
      break;
  }
  // A null answer returns before Edit, so a search that yields nothing does not put the row into
  // edit mode.
  if (valor.IsNull()) return;
  if (!EmEdicao()) r->Edit();
  TField* f = r->FieldByName(p->Coluna);
  if (comoTexto)
    f->SetAsString(valor.AsString());
  else
    f->SetValue(Variant(ValorOuZero(valor)));
  const std::string saida = p->Saida;
  if (saida.empty()) return;
  // The DOC page's bank completes through the credit page's exit, once a
  // bank was written.
  if (Botao == "SpeedButton3" && Trim(Controle<TDBEdit>("DBEdit26")->Text()).empty()) return;
  // The exit handler is called by hand with the searched edit as its sender, so a value picked
  // from a list gets the same follow-up as a typed one.
  Evento(saida)(alvo);
}

// Clears the label when there is no open record, the branch code is empty or the code is not in
// the list, so the name of an earlier branch never stays on screen.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFilialCitiBank() {
  auto* rotulo = Controle<TLabel>("lblFilialCitiBank");
  TQuery* r = Registro();
  if (!r || !r->Active() || Texto("CODIGO_FILIAL").empty()) {
    rotulo->Caption = "";
    return;
  }
  auto q =
      AbreQuery(StringReplace(kSqlFilialPorCodigo, "#FILIAIS#", SQL_FilialCitiBank, true, false),
                {{"codigo_filial", Variant(r->FieldByName("CODIGO_FILIAL")->AsString())}});
  rotulo->Caption = q->IsEmpty() ? "" : q->FieldByName("Filial")->AsString();
}

}  // namespace vorta
