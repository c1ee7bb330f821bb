#include "incoming/RegrasImportacaoItemEntrada.h"

#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "incoming/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

namespace {

constexpr const char* kSqlIntermediador = R"sql(
select e.id_entidade, e.nome
from vorta_ven.entidade e
WHERE e.id_entidade = :id_entidade
)sql";

constexpr const char* kSqlInsereAdicao = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA_ADICAO
 (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO)
VALUES
 (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE,
  :DESCONTO)
)sql";

constexpr const char* kSqlAlteraAdicao = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA_ADICAO
   SET NUMERO_ADICAO = :NUMERO_ADICAO, CODIGO_FABRICANTE = :CODIGO_FABRICANTE,
       DESCONTO = :DESCONTO
 WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO
)sql";

constexpr const char* kSqlExcluiAdicao = R"sql(
DELETE FROM VORTA_MAT.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO
)sql";

void Define(TDataSet* ds, const char* campo, const Variant& valor) {
  if (TField* f = ds->FindField(campo)) f->SetValue(valor);
}

constexpr const char* kTiposIntermediador[] = {
    "Importação por conta própria", "Importação por conta e ordem", "Importação por encomenda"};
constexpr const char* kViasTransporte[] = {"Marítima",       "Fluvial",
                                           "Lacustre",       "Aérea",
                                           "Postar",         "Ferroviária",
                                           "Rodoviária",     "Conduto / Rede Transmissão",
                                           "Meios Próprios", "Entrada / Saída Ficta",
                                           "Courier",        "Em mãos",
                                           "Por reboque"};

template <size_t N>
void Opcoes(TDBRadioGroup* grupo, const char* const (&titulos)[N]) {
  for (size_t i = 0; i < N; ++i) {
    grupo->Items.Add(titulos[i]);
    grupo->Values.Add(std::to_string(i + 1));
  }
}

}  // namespace

void OpcoesTipoIntermediador(TDBRadioGroup* grupo) { Opcoes(grupo, kTiposIntermediador); }
void OpcoesViaTransporteIntermediador(TDBRadioGroup* grupo) { Opcoes(grupo, kViasTransporte); }

void ExportadorItemEntrada(TDataSet* item) {
  if (!item->Editing()) return;
  const TFornecedorAtivo f =
      FornecedorAtivo(item->FieldByName("CODIGO_FORNECEDOR_EXPORTADOR")->Value());
  Define(item, "RAZAO_FORNECEDOR_EXPORTADOR", f.razaoSocial);
  Define(item, "ID_ENTIDADE_EXPORTADOR", f.idEntidade);
}

void IntermediadorItemEntrada(TDataSet* item, const Variant& entidade) {
  if (!item->Editing()) return;
  Variant nome, id;
  if (!Trim(entidade.AsString()).empty()) {
    auto q = AbreQuery(kSqlIntermediador, {{"id_entidade", entidade}});
    if (!q->IsEmpty()) {
      nome = q->FieldByName("NOME")->Value();
      id = q->FieldByName("ID_ENTIDADE")->Value();
    }
  }
  Define(item, "NOME_INTERMEDIADOR", nome);
  Define(item, "IMPORT_ID_ENTIDADE_INTER", id);
}

void TipoIntermediadorItemEntrada(TDataSet* item, int escolha,
                                  std::initializer_list<TControl*> controles) {
  const bool comIntermediador = escolha == 1 || escolha == 2;
  for (TControl* c : controles) c->SetVisible(comIntermediador);
  if (!comIntermediador && item->Editing()) {
    Define(item, "NOME_INTERMEDIADOR", Variant());
    Define(item, "IMPORT_ID_ENTIDADE_INTER", Variant());
  }
}

void ViaTransporteItemEntrada(TDataSet* item, int escolha,
                              std::initializer_list<TControl*> controles) {
  const bool maritima = escolha == 0;
  for (TControl* c : controles) c->SetVisible(maritima);
  if (!maritima && item->Editing()) Define(item, "IMPORT_VALOR_ADICIONAL_RENOV", Variant(0));
}

TUpdateSQL* AtualizacaoAdicoesItemEntrada(TComponent* owner, TQuery* adicoes) {
  adicoes->AfterOpen = [](TDataSet& d) {
    if (TField* f = d.FindField("DESCONTO")) f->DisplayFormat = "###,###,##0.00";
  };
  return AtualizacaoDaQuery(owner, "Upd_Adiciao", adicoes,
                            {.InsertSQL = kSqlInsereAdicao,
                             .ModifySQL = kSqlAlteraAdicao,
                             .DeleteSQL = kSqlExcluiAdicao});
}

void NovaAdicaoItemEntrada(TDataSet& adicao, const Variant& item) {
  Define(&adicao, "ID_ITEM_ENTRADA_ADICAO",
         Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_ENTRADA_ADICAO")));
  Define(&adicao, "SEQUENCIAL_ITEM_ENTRADA", item);
}

void ConfereAdicaoItemEntrada(TDataSet& adicao, TWinControl* numero, TWinControl* fabricante) {
  if (Trim(adicao.FieldByName("NUMERO_ADICAO")->AsString()).empty())
    Recusa("O campo número adição deve ser informado!", mtWarning, numero);
  if (Trim(adicao.FieldByName("CODIGO_FABRICANTE")->AsString()).empty())
    Recusa("Código do Fabricante inválido ou não informado!", mtWarning, fabricante);
}

}  // namespace vorta
