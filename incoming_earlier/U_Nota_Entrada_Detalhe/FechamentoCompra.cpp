// The purchase side a note's header ties to and what its return bulletins
// hold: the purchase commission or freight closing of the supplier's entity
// the note settles, the dates a printed return keeps once bulletins are
// linked, and the financial rule a return asks for before it is closed.
#include <string>

#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "incoming/FechamentoCompraNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

void TF_Nota_Entrada_Detalhe::CriaFechamentoCompra() {
  Pnl_FechamentoComissaEntidade = Painel(this, "Pnl_FechamentoComissaEntidade", TabSheetDados);
  DBE_ComissaoEntidade = CampoDB(this, "DBE_ComissaoEntidade", Pnl_FechamentoComissaEntidade,
                                 DS_Nota(), "ID_CONTA_CORRENTE_ENTIDADE");
  lbFechamentoComissaoEntidade = RotuloDe(this, "lbFechamentoComissaoEntidade",
                                          DBE_ComissaoEntidade, "Fechamento Comissão Compra");
  DBE_ComissaoEntidade->OnExit = [this](TObject* s) { DBE_ComissaoEntidadeExit(s); };
  DBE_ComissaoEntidade->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBE_ComissaoEntidadeKeyDown(s, Key, Shift);
  };
  b_comissaoentidade =
      BotaoTela(this, "b_comissaoentidade", Pnl_FechamentoComissaEntidade, "",
                &TF_Nota_Entrada_Detalhe::b_comissaoentidadeClick, "Pesquisa Fechamento");
  Pnl_FechamentoComissaEntidade->Hide();
  DBDateEdit1->OnEnter = [this](TObject* s) { DBDateEdit1Enter(s); };
  DBDateEdit2->OnEnter = [this](TObject* s) { DBDateEdit2Enter(s); };
}

void TF_Nota_Entrada_Detalhe::ExibeFechamentoCompra() {
  // A sales-commission note settles the representative's closing instead.
  const bool compra =
      !valida_comissao && (valida_comissao_compra || valida_fechamento_frete_compra);
  Pnl_FechamentoComissaEntidade->SetVisible(compra);
  if (!compra) return;
  Pnl_FechamentoComissaEntidade->Align = alTop;
  lbFechamentoComissaoEntidade->Caption =
      valida_comissao_compra ? "Fechamento Comissão Compra" : "Fechamento Frete Compra";
}

void TF_Nota_Entrada_Detalhe::b_comissaoentidadeClick(TObject*) {
  TQuery* n = Nota();
  if (n->FieldByName("CODIGO_FORNECEDOR")->IsNull())
    Recusa("Informe o Fornecedor!", mtWarning, DBEdit1->Enabled() ? DBEdit1 : nullptr);
  if (!valida_comissao_compra && !valida_fechamento_frete_compra) return;
  const Variant fechamento = PesquisaFechamentoCompra(*n, valida_comissao_compra);
  if (fechamento.IsNull()) return;
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(fechamento);
  DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe::DBE_ComissaoEntidadeKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  Key = 0;
  b_comissaoentidade->Click();
}

void TF_Nota_Entrada_Detalhe::DBE_ComissaoEntidadeExit(TObject*) {
  TQuery* n = Nota();
  // A category that settles no purchase closing takes the entry as typed.
  if (Trim(DBE_ComissaoEntidade->Text()).empty() ||
      (!valida_comissao_compra && !valida_fechamento_frete_compra))
    return;
  const std::string aviso = ConfereFechamentoCompra(*n, valida_comissao_compra, "\r");
  if (aviso.empty()) return;
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
  // The clerk stays on the closing to type another.
  Recusa(aviso, mtWarning, DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe::DBDateEdit1Enter(TObject*) {
  TravaDataComBoletins(*Nota(), *Q_BO, FsolicitarBoletimOcorrencia, *DBDateEdit1,
                       "Data de Entrada");
}

void TF_Nota_Entrada_Detalhe::DBDateEdit2Enter(TObject*) {
  TravaDataComBoletins(*Nota(), *Q_BO, FsolicitarBoletimOcorrencia, *DBDateEdit2,
                       "Data de Emissão");
}

void TF_Nota_Entrada_Detalhe::verificaRegraFinanceira() {
  VerificaRegraFinanceiraDevolucao(*Q_BO, GRB_RegraFinanceira->Visible(), *cxDB_RegraFinanceira);
}

}  // namespace vorta
