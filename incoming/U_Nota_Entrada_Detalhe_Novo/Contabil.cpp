// The note's own empenho and cost object (tab "Contábil"): their searches,
// the checks on leaving them, and with the unified chart of accounts the
// cost object the account permits.
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlPesquisaEmpenho = R"sql(
SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM VORTA_GER.EMPENHO E
 WHERE E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
)sql";

constexpr const char* kSqlPesquisaEmpenhoUnificado = R"sql(
SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM VORTA_GER.EMPENHO E
 WHERE E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL C
                WHERE C.CONTA = E.CODIGO_EMPENHO
                  AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
                  AND (C.CODIGO_EMPRESA = :EMPRESA
                       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                                                 FROM VORTA_FIS.FILIAL F
                                                WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)))
)sql";

constexpr const char* kSqlPesquisaObjeto = R"sql(
SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1
)sql";

constexpr const char* kSqlPesquisaObjetoDaConta = R"sql(
SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
 WHERE O.ATIVO = 1
   AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND CO.CODIGO_CONTA_CONTABIL = :CONTA
)sql";

constexpr const char* kSqlEmpenho = R"sql(
SELECT E.DESCRICAO, NVL(E.ATIVO, 0) ATIVO, NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) TIPO_EMPENHO_FINANCEIRO
  FROM VORTA_GER.EMPENHO E
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
)sql";

constexpr const char* kSqlObjeto = R"sql(
SELECT O.DESCRICAO, NVL(O.ATIVO, 0) ATIVO FROM VORTA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
)sql";

// The dialog's statement with the search's parameters bound.
Variant Pesquisa(const char* sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  F_PesquisaGlobal->Query->SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros)
    F_PesquisaGlobal->Query->ParamByName(nome).SetValue(valor);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  return F_PesquisaGlobal->Open();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaContabil() {
  DBEdit23->OnExit = [this](TObject* s) { DBEdit23Exit(s); };
  DBEdit24->OnExit = [this](TObject* s) { DBEdit24Exit(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick(TObject*) {
  if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
  TQuery* n = Nota();
  const Variant escolha = plano_contas_unificado == 1
                              ? Pesquisa(kSqlPesquisaEmpenhoUnificado,
                                         {{"EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}})
                              : Pesquisa(kSqlPesquisaEmpenho, {});
  if (escolha.IsNull()) return;
  EditaNota(n);
  n->FieldByName("CODIGO_EMPENHO")->SetValue(escolha);
  DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick(TObject*) {
  if (DBEdit24->CanFocus()) DBEdit24->SetFocus();
  TQuery* n = Nota();
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(n->FieldByName("CODIGO_EMPENHO")->Value());
  const Variant escolha =
      plano_contas_unificado == 1 && possui_objeto_custo > 1
          ? Pesquisa(kSqlPesquisaObjetoDaConta, {{"CONTA", codigo_conta_contabil_empenho}})
          : Pesquisa(kSqlPesquisaObjeto, {});
  if (escolha.IsNull()) return;
  EditaNota(n);
  n->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(escolha);
  DBEdit24Exit(DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  const bool unificado = plano_contas_unificado == 1;
  auto empenho =
      AbreQuery(kSqlEmpenho, {{"CODIGO_EMPENHO", n->FieldByName("CODIGO_EMPENHO")->Value()}});
  n->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(empenho->IsEmpty() ? Variant("") : empenho->FieldByName("DESCRICAO")->Value());
  if (n->FieldByName("CODIGO_EMPENHO")->IsNull()) return;
  if (unificado) verifica_conta_contabil(n->FieldByName("CODIGO_EMPENHO")->Value());
  // A code that names no empenho passes: the accounts decide.
  if (empenho->IsEmpty()) return;
  if (ValorOuZero(empenho->FieldByName("ATIVO")->Value()) == 0)
    Recusa(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", mtWarning, DBEdit23);
  if (ValorOuZero(empenho->FieldByName("TIPO_EMPENHO_FINANCEIRO")->Value()) == 0)
    Recusa(unificado ? "Conta Contábil não ativada para Financeiro!!"
                     : "Empenho não ativado para Financeiro!!",
           mtWarning, DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  auto objeto = AbreQuery(
      kSqlObjeto, {{"CODIGO_OBJETO_CUSTO", n->FieldByName("CODIGO_OBJETO_CUSTO")->Value()}});
  n->FieldByName("DESCRICAO_OBJETO_CUSTO")
      ->SetValue(objeto->IsEmpty() ? Variant("") : objeto->FieldByName("DESCRICAO")->Value());
  if (n->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) return;
  if (objeto->IsEmpty() || ValorOuZero(objeto->FieldByName("ATIVO")->Value()) == 0)
    Recusa("Objeto de Custo não esta Ativo!!", mtWarning, DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(const Variant& codigo_empenho) {
  TQuery* n = Nota();
  const TDadosContaEmpenho conta = DadosContaEmpenho(
      ValorOuZero(codigo_empenho), ValorOuZero(n->FieldByName("CODIGO_EMPRESA")->Value()));
  possui_objeto_custo = conta.PossuiObjetoCusto;
  codigo_conta_contabil_empenho = conta.CodigoContaContabil;
  EditaNota(n);
  if (conta.PossuiCentroCusto == 1 && conta.PossuiObjetoCusto == 1) {
    n->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(conta.CodigoObjetoCusto);
    n->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(Variant(conta.DescricaoObjetoCusto));
    b_objeto_custo->SetEnabled(false);
    DBEdit24->ReadOnly = true;
  } else if (conta.PossuiCentroCusto != 0) {
    b_objeto_custo->SetEnabled(true);
    DBEdit24->ReadOnly = Texto(n, "SITUACAO") == "F";
  } else {
    n->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    n->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    b_objeto_custo->SetEnabled(false);
    DBEdit24->ReadOnly = true;
  }
}

}  // namespace vorta
