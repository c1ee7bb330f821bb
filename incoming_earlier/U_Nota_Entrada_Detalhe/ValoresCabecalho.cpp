// The header's products value, discount and accessory expenses: the
// discount and the expenses are shared among the items in proportion to
// their value and enter each item's ICMS base, so changing one of the three
// after items exist shares them again, item by item, and makes the note's
// tax lines anew. The values on entry are kept, so that leaving a field
// unchanged recalculates nothing.
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "incoming/RotinasRateioNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

namespace {

// A note carries its discount either on the header or on its items: a
// header discount locks the item form's discount edits as the form stands,
// which serves every item of the note.
void TravaDescontosItem(TQuery* nota) {
  TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item;
  if (!item || !EmEdicao(nota)) return;
  const bool livre = Valor(nota, "DESCONTOS") <= 0;
  for (TWinControl* e :
       {static_cast<TWinControl*>(item->DBEdit12), static_cast<TWinControl*>(item->DBEdit17)}) {
    e->SetEnabled(livre);
    e->Color = livre ? clWindow : clMenu;
  }
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaValoresCabecalho() {
  DBEdit7->OnEnter = [this](TObject* s) { DBEdit7Enter(s); };
  DBEdit9->OnEnter = [this](TObject* s) { DBEdit9Enter(s); };
  Panel24->OnExit = [this](TObject* s) { Panel24Exit(s); };
  // The lock follows the discount the exit leaves, also when the clerk
  // refuses the recalculation and the old discount comes back.
  DBEdit8->OnExit = [this, saida = DBEdit8->OnExit](TObject* s) {
    ScopeExit trava([this] { TravaDescontosItem(Nota()); });
    if (saida) saida(s);
  };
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
  switch (DecideRecalculoItens({old_total_produtos, new_total_produtos, old_descontos,
                                new_descontos, old_despesas_acessorias, new_despesas_acessorias},
                               Valor(n, "VALOR_SERVICO"),
                               n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), DBEdit7)) {
    case TRecalculoItens::Nenhum:
      return;
    case TRecalculoItens::Desfaz:
      if (!EmEdicao(n)) n->Edit();
      n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(old_total_produtos));
      n->FieldByName("DESCONTOS")->SetValue(Variant(old_descontos));
      n->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(old_despesas_acessorias));
      new_total_produtos = old_total_produtos;
      new_descontos = old_descontos;
      new_despesas_acessorias = old_despesas_acessorias;
      // The total was already worked out from the refused value.
      if (ValorOuZero(n->FieldByName("TOTAL_PRODUTOS")->Value()) > 0) Valor_Total();
      return;
    case TRecalculoItens::Reprocessa:
      ReprocessaImpostoItens();
      return;
  }
}

void TF_Nota_Entrada_Detalhe::ReprocessaImpostoItens() {
  TQuery* n = Nota();
  // The amounts on the screen, not yet saved; the whole sharing is one
  // transaction, so that no item keeps a share of a total the others do not
  // know.
  TValoresNotaRateio valores{Valor(n, "SEQUENCIAL_NOTA_ENTRADA"), Valor(n, "TOTAL_PRODUTOS"),
                             Valor(n, "DESCONTOS"), Valor(n, "DESPESAS_ACESSORIAS"),
                             Valor(n, "VALOR_SERVICO")};
  valores.TransferenciaICMS = NFE_transferenciaICMS == 1;
  RateiaDescontosDespesasItens(valores);
  ReabreItens();
  b_gera_tributacaoClick(b_gera_tributacao);
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

}  // namespace vorta
