/*
 * Keeps a receivables list form alive for one action. The constructor creates it and publishes it
 * in the global F_Titulo_Receber_Novo, Abre runs its query for a chosen title, and the destructor
 * withdraws the global and frees the form. SomenteLeitura hooks the detail's showing, so it takes
 * effect the next time the detail is shown.
 */
#include "finance/receivables/AberturaTituloReceber.h"

#include <functional>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/RotinasControles.h"
#include "platform/ui/Forms.h"

namespace vorta {

TListaTituloReceber::TListaTituloReceber(TComponent* Dono) {
  lista_ = make<TF_Titulo_Receber_Novo>(Dono ? Dono : &Application(), "F_Titulo_Receber_Novo");
  F_Titulo_Receber_Novo = lista_;
}

TListaTituloReceber::~TListaTituloReceber() {
  // Another opener may have put its own form in the global since; that pointer must survive this
  // one's end.
  if (F_Titulo_Receber_Novo == lista_) F_Titulo_Receber_Novo = nullptr;
  lista_->Free();
}

TF_Titulo_Receber_Novo_Detalhe& TListaTituloReceber::Detalhe() const { return *lista_->Detalhe(); }

void TListaTituloReceber::Abre(const Variant& Empresa, const Variant& Chave,
                               const std::string& Aberto, const std::string& Liquidado,
                               const std::string& Vencido) {
  TQuery* q = lista_->Q_Titulo_Receber;
  q->Close();
  q->ParamByName("EMPRESA").SetValue(Empresa);
  q->ParamByName("CHAVE").SetValue(Chave);
  q->ParamByName("ABERTO").SetAsString(Aberto);
  q->ParamByName("LIQUIDADO").SetAsString(Liquidado);
  q->ParamByName("VENCIDO").SetAsString(Vencido);
  q->Open();
}

void TListaTituloReceber::SomenteLeitura() {
  TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
  lista_->consulta = true;
  // The detail's own showing re-enables what its rules allow: the lock is
  // laid over it once it is shown.
  TNotifyEvent mostra = d.OnShow;
  // The previous handler is copied into the new one and runs first, so the lock has the last word.
  d.OnShow = [&d, mostra](TObject* s) {
    if (mostra) mostra(s);
    HabilitaControles(&d, false);
    // Comes after the blanket disabling, which also caught the leave button; without it the user
    // could not leave by that button.
    d.B_Sair->SetEnabled(true);
    d.Novo1->Visible = false;
    d.Grava1->Visible = false;
    d.b_parcela->SetVisible(false);
    d.RuzaviDBRadioGroup1->ReadOnly = true;
    d.b_del_instrucao->SetEnabled(false);
  };
}

}  // namespace vorta
