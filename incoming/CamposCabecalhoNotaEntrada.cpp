/*
 * Runs two header lookups that talk to the clerk: the choice among suppliers sharing a tax id,
 * through the global search form, and the carrier typed on the note, copied into the header and
 * refused when unknown or inactive.
 */
#include "incoming/CamposCabecalhoNotaEntrada.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta::campos_nota_entrada {

void EscolheFornecedorCNPJ(const std::string& CNPJ, Variant& Codigo, Variant& RazaoSocial,
                           Variant& UF) {
  // The text comes before the parameter, because the parameters are those named in the text.
  F_PesquisaGlobal->Query->SQL.SetText(kSqlEscolheFornecedor);
  F_PesquisaGlobal->Query->ParamByName("CNPJ").SetValue(Variant(CNPJ));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  Codigo = F_PesquisaGlobal->Open();
  // Emptied before the cancel test, so that a cancelled search does not leave the caller's earlier
  // name and state beside a Null code.
  RazaoSocial = UF = Variant();
  if (Codigo.IsNull()) return;
  RazaoSocial =
      BuscaValorCampo("VORTA_MAT.FORNECEDOR", "razao_social", "CODIGO_FORNECEDOR", Codigo);
  UF = BuscaValorCampo("VORTA_MAT.FORNECEDOR", "uf", "CODIGO_FORNECEDOR", Codigo);
}

void PreencheTransportadora(TDataSet& n, TWinControl* Foco) {
  // A Null carrier counts as 0 and lands here too; plate and plate state are left as they are.
  if (ValorOuZero(n.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()) <= 0) {
    n.FieldByName("RAZAO_SOCIAL")->Clear();
    return;
  }
  auto t = AbreQuery(kSqlTransportadora, {{"SEQUENCIAL_TRANSPORTADORA",
                                           n.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()}});
  if (t->IsEmpty()) Recusa("Tranportadora não encontrada ou não cadastrada!", mtWarning, Foco);
  n.FieldByName("PLACA_VEICULO")->SetValue(t->FieldByName("PLACA_VEICULO")->Value());
  n.FieldByName("UF_PLACA")->SetValue(t->FieldByName("UF_PLACA")->Value());
  n.FieldByName("RAZAO_SOCIAL")->SetValue(t->FieldByName("RAZAO_SOCIAL")->Value());
  // A carrier without an entity has nothing to be inactive in.
  const Variant entidade = t->FieldByName("ID_ENTIDADE")->Value();
  if (!entidade.IsNull() && !EntidadeAtiva(entidade))
    Recusa(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, Foco);
}

}  // namespace vorta::campos_nota_entrada
