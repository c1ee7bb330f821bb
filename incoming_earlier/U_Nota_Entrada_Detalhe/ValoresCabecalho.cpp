// The header's products value, discount and accessory expenses: the
// discount and the expenses are shared among the items in proportion to
// their value and enter each item's ICMS base, so changing one of the three
// after items exist shares them again, item by item, and makes the note's
// tax lines anew. The values on entry are kept, so that leaving a field
// unchanged recalculates nothing.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RotinasRateioNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

namespace {

constexpr const char* kSqlTributacaoManual = R"sql(
 SELECT /*PRG #1754*/ MAX(nvl(tributacao_alterada_manual,0)) tributacao_alterada_manual, COUNT(tributacao_alterada_manual) qtd_itens FROM vorta_mat.item_entrada WHERE sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

double Valor(TDataSet* d, const char* campo) { return ValorOuZero(d->FieldByName(campo)->Value()); }

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaValoresCabecalho() {
  DBEdit7->OnEnter = [this](TObject* s) { DBEdit7Enter(s); };
  DBEdit9->OnEnter = [this](TObject* s) { DBEdit9Enter(s); };
  Panel24->OnExit = [this](TObject* s) { Panel24Exit(s); };
}

void TF_Nota_Entrada_Detalhe::DBEdit7Enter(TObject*) {
  TQuery* n = Nota();
  old_total_produtos = Valor(n, "TOTAL_PRODUTOS");
  if (FsolicitarBoletimOcorrencia != 1) return;
  // A return's products value is what its bulletins bring.
  if (!Vazio(Q_BO))
    Recusa(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado "
        "na Nota de Entrada ",
        mtWarning);
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("TOTAL_PRODUTOS")->SetValue(0);
}

void TF_Nota_Entrada_Detalhe::DBEdit9Enter(TObject*) {
  old_despesas_acessorias = Valor(Nota(), "DESPESAS_ACESSORIAS");
}

void TF_Nota_Entrada_Detalhe::Panel24Exit(TObject*) {
  if (EmEdicao(Nota())) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::RecalculaImpostoItens() {
  TQuery* n = Nota();
  if (new_despesas_acessorias > 0 && new_total_produtos == 0 && Valor(n, "VALOR_SERVICO") == 0)
    Recusa("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!",
           mtError, DBEdit7);
  if (new_despesas_acessorias == old_despesas_acessorias && new_descontos == old_descontos &&
      new_total_produtos == old_total_produtos)
    return;
  if (new_despesas_acessorias <= 0 && old_despesas_acessorias <= 0 && new_descontos <= 0 &&
      old_descontos <= 0)
    return;
  auto itens =
      AbreQuery(kSqlTributacaoManual,
                {{"sequencial_nota_entrada", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // Items whose manual flag was never set are not counted: without any,
  // nothing was taxed to share again.
  if (Valor(itens.get(), "QTD_ITENS") == 0) return;
  if (Valor(itens.get(), "TRIBUTACAO_ALTERADA_MANUAL") == 1 &&
      MessageDlg(
          "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
          mtWarning, mbYesNo) != mrYes) {
    if (!EmEdicao(n)) n->Edit();
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(old_total_produtos));
    n->FieldByName("DESCONTOS")->SetValue(Variant(old_descontos));
    n->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(old_despesas_acessorias));
    new_total_produtos = old_total_produtos;
    new_descontos = old_descontos;
    new_despesas_acessorias = old_despesas_acessorias;
    return;
  }
  ReprocessaImpostoItens();
}

void TF_Nota_Entrada_Detalhe::ReprocessaImpostoItens() {
  TQuery* n = Nota();
  // The amounts on the screen, not yet saved; the whole sharing is one
  // transaction, so that no item keeps a share of a total the others do not
  // know.
  TValoresNotaRateio valores{Valor(n, "SEQUENCIAL_NOTA_ENTRADA"), Valor(n, "TOTAL_PRODUTOS"),
                             Valor(n, "DESCONTOS"), Valor(n, "DESPESAS_ACESSORIAS"),
                             Valor(n, "VALOR_SERVICO")};
  valores.DespesasNosProdutos = false;
  valores.TransferenciaICMS = NFE_transferenciaICMS == 1;
  RateiaDescontosDespesasItens(valores);
  ReabreItens();
  b_gera_tributacaoClick(b_gera_tributacao);
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

}  // namespace vorta
