// The item's export references: the incoming notes of an indirect export
// and the remittance notes of a lot, edited in their dialogs; the item
// cannot be saved while they do not add up to its quantity.
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "standalone/note/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_item_exportacao.h"

namespace vorta {

using namespace item_avulsa;

namespace {

const char* const kSqlUtilizaExportacao = R"sql(
select utiliza_exportacao from vorta.config_vorta
)sql";

const char* const kSqlCategoriaExportacao = R"sql(
select venda_exportacao_indireta, venda_exportacao_lote, SUB_OPERACAO from vorta_ven.categoria_pedido where sequencial_categoria_pedido = :sequencial_categoria_pedido
)sql";

const char* const kSqlMaterialProduto = R"sql(
select codigo_material from vorta_ven.produto where codigo_produto = :codigo_produto
)sql";

const char* const kSqlCfopsLote = R"sql(
SELECT TO_NUMBER(CODIGO_NATUREZA_OPERACAO)CODIGO_NATUREZA_OPERACAO FROM VORTA_MAT.NATUREZA_OPERACAO WHERE NVL(REMESSA_FORMACAO_LOTE,0) = 1
)sql";

// What the item's references export, to three decimals, against the item.
const char* const kSqlQuantidadeExportada = R"sql(
SELECT /*PRG# 4488*/ NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0) EXPORTADA,
       NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0) - :QUANTIDADE DIFERENCA
  FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO
 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaExportacao() {
  auto u = AbreQuery(kSqlUtilizaExportacao);
  if (Numero(u.get(), "UTILIZA_EXPORTACAO") != 0) {
    MostraPagina(TabSheetExport, false);
    return;
  }
  auto c = AbreQuery(kSqlCategoriaExportacao,
                     {{"sequencial_categoria_pedido",
                       Nota()->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  if (Texto(c.get(), "SUB_OPERACAO") != "EXP") {
    MostraPagina(TabSheetExport, false);
    return;
  }
  MostraPagina(TabSheetExport, true);
  const bool indireta = Numero(c.get(), "VENDA_EXPORTACAO_INDIRETA") == 1;
  const bool lote = Numero(c.get(), "VENDA_EXPORTACAO_LOTE") == 1;
  PageControlExportacao->SetVisible(indireta || lote);
  if (!indireta && !lote) return;
  MostraPagina(tsExportacaoIndireta, false);
  MostraPagina(tsExportacaoLote, false);
  const Variant item = Item()->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value();
  if (indireta) {
    MostraPagina(tsExportacaoIndireta, true, true);
    Reabre(Q_ItemExportacao, {{"SEQUENCIAL_ITEM_NOTA_SERVICO", item}});
  }
  if (lote) {
    MostraPagina(tsExportacaoLote, true, !indireta);
    Reabre(Q_ItemExportacaoSaida, {{"SEQUENCIAL_ITEM_NOTA_SERVICO", item}});
  }
}

std::string TF_Nota_Avulsa_Detalhe_Item::CfopsRemessaFormacaoLote() {
  auto q = AbreQuery(kSqlCfopsLote);
  std::string lista;
  for (q->First(); !q->Eof(); q->Next()) {
    if (!lista.empty()) lista += ",";
    lista += NumeroSQL(Numero(q.get(), "CODIGO_NATUREZA_OPERACAO"));
  }
  return lista.empty() ? "0" : lista;
}

std::string TF_Nota_Avulsa_Detalhe_Item::DiferencaExportada() {
  if (!TabSheetExport->TabVisible || !PageControlExportacao->Visible()) return "";
  TQuery* i = Item();
  const double q = UpperCase(Texto(i, "CODIGO_UNIDADE_MEDIDA")) == "KG" ? Numero(i, "PESO")
                                                                        : Numero(i, "QUANTIDADE");
  auto e = AbreQuery(
      kSqlQuantidadeExportada,
      {{"QUANTIDADE", Variant(q)},
       {"SEQUENCIAL_ITEM_NOTA_SERVICO", i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value()}});
  const double exportada = Numero(e.get(), "EXPORTADA");
  const double diferenca = Numero(e.get(), "DIFERENCA");
  if (diferenca == 0) return "";
  return std::string(diferenca > 0
                         ? "Atenção! Na aba exportação, a quantidade informada que será exportada "
                           "está maior que a quantidade do item da Nota! Quantidade exportada:"
                         : "Atenção! Na aba exportação, a quantidade informada que será exportada "
                           "está menor que a quantidade do item da Nota! Quantidade exportada:") +
         FloatToStr(exportada) + ", Quantidade do item:" + FloatToStr(q) + ".  Por Favor verifique!";
}

void TF_Nota_Avulsa_Detalhe_Item::ValidaQuantidadeExportada() {
  const std::string diferenca = DiferencaExportada();
  if (!diferenca.empty()) Recusa(diferenca, mtError);
}

void TF_Nota_Avulsa_Detalhe_Item::AvisaQuantidadeExportada() {
  const std::string diferenca = DiferencaExportada();
  if (!diferenca.empty()) MessageDlg(diferenca, mtWarning, {mbOK}, 0);
}

void TF_Nota_Avulsa_Detalhe_Item::Q_ItemExportacaoAfterInsert(TDataSet& DataSet) {
  Define(&DataSet, "ID_ITEM_NOTA_EXPORTACAO",
         Variant(ProximoSequencial("vorta_mat.sq_item_nota_exportacao")));
  Define(&DataSet, "SEQUENCIAL_ITEM_NOTA_SERVICO",
         Item()->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
  auto m = AbreQuery(kSqlMaterialProduto,
                     {{"codigo_produto", Item()->FieldByName("CODIGO_PRODUTO")->Value()}});
  Define(&DataSet, "CODIGO_MATERIAL",
         m->IsEmpty() ? Variant() : m->FieldByName("CODIGO_MATERIAL")->Value());
}

void TF_Nota_Avulsa_Detalhe_Item::Q_ItemExportacaoBeforePost(TDataSet& DataSet) {
  if (Vazio(&DataSet, "NUMERO_RE"))
    Recusa(
        "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor "
        "verifique!",
        mtError, F_Exportacao->DBEditNumeroRe);
  if (!(Numero(&DataSet, "QUANTIDADE_EXPORTADA") > 0))
    Recusa("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!", mtError,
           F_Exportacao->DBEditQuantidade);
}

void TF_Nota_Avulsa_Detalhe_Item::Q_ItemExportacaoSaidaBeforePost(TDataSet& DataSet) {
  if (Vazio(&DataSet, "NUMERO_RE"))
    Recusa(
        "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor "
        "verifique!",
        mtError);
  if (!(Numero(&DataSet, "QUANTIDADE_EXPORTADA") > 0))
    Recusa("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!",
           mtError);
  if (Numero(&DataSet, "QUANTIDADE_LOTE") < Numero(&DataSet, "QUANTIDADE_EXPORTADA"))
    Recusa(
        "Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no "
        "lote! Por favor verifique!",
        mtError);
}

namespace {

// The item exists before a reference is written to it.
void GravaItemAntes(TF_Nota_Avulsa_Detalhe_Item* f) {
  if (!f->Editando()) return;
  f->Grava();
  if (!f->Editando()) f->Item()->Edit();
}

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::b_inclui_exportacaoClick(TObject*) {
  GravaItemAntes(this);
  F_Exportacao->NovoRegistro(Q_ItemExportacao);
  ReabreDataSet(Q_ItemExportacao);
}

void TF_Nota_Avulsa_Detalhe_Item::b_altera_exportacaoClick(TObject*) {
  GravaItemAntes(this);
  if (Q_ItemExportacao->IsEmpty()) return;
  F_Exportacao->AlteraRegistro(Q_ItemExportacao);
  ReabreDataSet(Q_ItemExportacao);
}

void TF_Nota_Avulsa_Detalhe_Item::b_exclui_exportacaoClick(TObject*) {
  GravaItemAntes(this);
  if (Q_ItemExportacao->IsEmpty()) return;
  F_Exportacao->ExcluiRegistro(Q_ItemExportacao);
  ReabreDataSet(Q_ItemExportacao);
}

void TF_Nota_Avulsa_Detalhe_Item::b_inclui_remessaClick(TObject*) {
  GravaItemAntes(this);
  F_ExportacaoRemessa->NovoRegistro(Q_ItemExportacaoSaida);
  ReabreDataSet(Q_ItemExportacaoSaida);
}

void TF_Nota_Avulsa_Detalhe_Item::b_altera_remessaClick(TObject*) {
  GravaItemAntes(this);
  if (Q_ItemExportacaoSaida->IsEmpty()) return;
  F_ExportacaoRemessa->AlteraRegistro(Q_ItemExportacaoSaida);
  ReabreDataSet(Q_ItemExportacaoSaida);
}

void TF_Nota_Avulsa_Detalhe_Item::b_exclui_remessaClick(TObject*) {
  GravaItemAntes(this);
  if (Q_ItemExportacaoSaida->IsEmpty()) return;
  F_ExportacaoRemessa->ExcluiRegistro(Q_ItemExportacaoSaida);
  ReabreDataSet(Q_ItemExportacaoSaida);
}

}  // namespace vorta
