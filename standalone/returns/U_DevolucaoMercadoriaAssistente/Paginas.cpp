// The wizard's twelve pages, their texts and buttons, and the moves between
// them by the kind of return.
#include "frame/ConstroiTela.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vorta {

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

TSpeedButton* BotaoPagina(TForm* f, TTabSheet* p, const char* nome, const char* titulo,
                          std::function<void(TObject*)> clique) {
  TSpeedButton* b = Botao(f, nome, p, titulo);
  b->OnClick = std::move(clique);
  return b;
}

void Textos(TForm* f, TTabSheet* p, int pagina, std::initializer_list<const char*> linhas) {
  int i = 0;
  for (const char* l : linhas) {
    TLabel* r = Rotulo(f, "Label_" + std::to_string(pagina) + "_" + std::to_string(i++), p, l);
    r->Font.Bold = true;
  }
}

}  // namespace

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent* owner)
    : TForm(owner) {
  Caption = "Assistente - Devolução Mercadoria";
  // Left only through its own buttons.
  Width = 498;
  Height = 307;
  CriaPedido();
  CriaPaginas();
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
  if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

TF_DevolucaoMercadoria* TF_DevolucaoMercadoriaAssistente::Devolucao() const {
  auto* d = dynamic_cast<TF_DevolucaoMercadoria*>(Owner());
  return d ? d : F_DevolucaoMercadoria;
}

int TF_DevolucaoMercadoriaAssistente::Tipo() const {
  return Devolucao() ? Devolucao()->rdgTipoDevolucao->ItemIndex() : -1;
}

bool TF_DevolucaoMercadoriaAssistente::Integral() const {
  return Devolucao() && Devolucao()->rdgParcialIntegral->ItemIndex() == 1;
}

bool TF_DevolucaoMercadoriaAssistente::QuebraPeso() const {
  return Devolucao() && Devolucao()->ckbQuebraPeso->Checked();
}

void TF_DevolucaoMercadoriaAssistente::Vai(int pagina) { Notebook1->SetActivePage(Pagina[pagina]); }

void TF_DevolucaoMercadoriaAssistente::CriaPaginas() {
  using Tela = TF_DevolucaoMercadoriaAssistente;
  Notebook1 = make<TPageControl>(this, "Notebook1", this);
  Notebook1->Align = alClient;
  for (int i = 0; i < 12; ++i) {
    Pagina[i] = vorta::Pagina(this, "Pagina" + std::to_string(i), Notebook1, "");
    Pagina[i]->TabVisible = false;
  }
  auto b = [this](int pagina, const char* nome, const char* titulo, void (Tela::*h)(TObject*)) {
    return BotaoPagina(this, Pagina[pagina], nome, titulo,
                       [this, h](TObject* s) { (this->*h)(s); });
  };
  auto f = [this](int pagina, const char* nome, const char* titulo, std::function<void()> acao) {
    return BotaoPagina(this, Pagina[pagina], nome, titulo, [acao](TObject*) { acao(); });
  };
  auto cancelar = [this, &b](int pagina, const char* nome) {
    return b(pagina, nome, "&Cancelar", &Tela::SpeedButton25Click);
  };

  Textos(this, Pagina[0], 0,
         {"Clique no Botão Atualiza Pedido Devolvido para atualizar",
          "os Valores de Desconto e quantidade devolvida no ", "Pedido que está sendo devolvido.",
          "Clique em Avançar  para continuar, e Cancelar para encerrar."});
  B_GerarPedido = b(0, "B_GerarPedido", "&Atualiza Pedido Devolvido", &Tela::B_GerarPedidoClick);
  SpeedButton1 = f(0, "SpeedButton1", "< &Voltar", [this] { Vai(6); });
  SpeedButton2 = b(0, "SpeedButton2", "&Avançar >", &Tela::SpeedButton2Click);
  SpeedButton25 = cancelar(0, "SpeedButton25");

  Textos(this, Pagina[1], 1,
         {"Clique no Botão Instrução para realizar o a Concessão de ", "Abatimento."});
  B_Instrucao = b(1, "B_Instrucao", "&Instrução", &Tela::B_InstrucaoClick);
  SpeedButton5 = b(1, "SpeedButton5", "< &Voltar", &Tela::SpeedButton5Click);
  SpeedButton3 = b(1, "SpeedButton3", "&Concluir", &Tela::SpeedButton3Click);
  SpeedButton26 = cancelar(1, "SpeedButton26");

  Textos(this, Pagina[2], 2,
         {"Clique no Botão Instrução para realizar o a Devolução ", "Integral."});
  SpeedButton6 = b(2, "SpeedButton6", "&Instrução", &Tela::SpeedButton6Click);
  SpeedButton9 = f(2, "SpeedButton9", "< &Voltar", [this] {
    if (Integral() && Tipo() == 1)
      Vai(4);
    else if (Integral() && Tipo() == 0)
      Vai(0);
  });
  SpeedButton7 = f(2, "SpeedButton7", "&Avançar >", [this] {
    Vai(3);
    SpeedButton12->SetEnabled(true);
    SpeedButton10->SetEnabled(false);
  });
  SpeedButton28 = cancelar(2, "SpeedButton28");

  Textos(this, Pagina[3], 3,
         {"Clique no Botão Baixa Título para efetuar a Baixa do(s) ", "Título(s)."});
  B_BaixaTitulo = b(3, "B_BaixaTitulo", "&Baixa Título", &Tela::B_BaixaTituloClick);
  SpeedButton12 = f(3, "SpeedButton12", "< &Voltar", [this] { Vai(2); });
  SpeedButton10 = f(3, "SpeedButton10", "&Concluir", [this] { Conclui(); });
  SpeedButton29 = cancelar(3, "SpeedButton29");

  Textos(
      this, Pagina[4], 4,
      {"Clique no Botão Gerar Pedido para Gerar um Novo Pedido", "para os produtos devolvidos."});
  b_Pedido = b(4, "b_Pedido", "&Gerar Pedido", &Tela::b_PedidoClick);
  SpeedButton16 = f(4, "SpeedButton16", "< &Voltar", [this] {
    if (Tipo() == 1) Vai(0);
  });
  SpeedButton15 = f(4, "SpeedButton15", "&Avançar >", [this] {
    Vai(8);
    b_ExpManual->SetVisible(Trim(ValorConfiguracao("CALCULO_FATURAMENTO").AsString()) ==
                            "METODO_E");
  });
  SpeedButton27 = cancelar(4, "SpeedButton27");

  Textos(this, Pagina[5], 5, {"Clique no Botão Instrução para realizar a Instrução desejada."});
  SpeedButton4 = b(5, "SpeedButton4", "&Instrução", &Tela::B_InstrucaoClick);
  SpeedButton11 = b(5, "SpeedButton11", "< &Voltar", &Tela::SpeedButton5Click);
  SpeedButton8 = f(5, "SpeedButton8", "&Concluir", [this] { Conclui(); });
  SpeedButton30 = cancelar(5, "SpeedButton30");

  Textos(this, Pagina[6], 6, {"Informe o motivo da Devolução:"});
  Rotulo(this, "lbMotivo", Pagina[6], "Motivo");
  CurrencyEdit1 = make<TEdit>(this, "CurrencyEdit1", Pagina[6]);
  CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
    if (k == VK_F3) SpeedButton17Click(s);
    if (k == VK_RETURN) CurrencyEdit1Exit(s);
  };
  Label16 = Rotulo(this, "Label16", Pagina[6], "-");
  SpeedButton17 = b(6, "SpeedButton17", "", &Tela::SpeedButton17Click);
  SpeedButton21 = b(6, "SpeedButton21", "", &Tela::SpeedButton21Click);
  SpeedButton13 = b(6, "SpeedButton13", "&Cancelar", &Tela::SpeedButton13Click);
  SpeedButton14 = b(6, "SpeedButton14", "&Avançar>", &Tela::SpeedButton14Click);

  Textos(this, Pagina[7], 7, {"Clique no botão abaixo para lançar o Título a Receber:"});
  SpeedButton20 = b(7, "SpeedButton20", "&Título a Receber", &Tela::SpeedButton20Click);
  SpeedButton19 = f(7, "SpeedButton19", "< &Voltar", [this] {
    Vai(1);
    SpeedButton5->SetEnabled(true);
    SpeedButton3->SetEnabled(false);
  });
  SpeedButton18 = f(7, "SpeedButton18", "&Concluir", [this] { Conclui(); });
  SpeedButton31 = cancelar(7, "SpeedButton31");

  Textos(this, Pagina[8], 8,
         {"Se desejar tranportar os Produtos Expedidos do Pedido",
          "Devolvido para o Pedido a ser Refaturado, clique no", "botão abaixo."});
  SpeedButton22 =
      b(8, "SpeedButton22", "Exportação dos Produtos Expedidos", &Tela::SpeedButton22Click);
  b_ExpManual = b(8, "b_ExpManual", "Exportação dos Produtos - Manual", &Tela::b_ExpManualClick);
  SpeedButton24 = f(8, "SpeedButton24", "< &Voltar", [this] {
    Vai(4);
    SpeedButton16->SetEnabled(false);
    SpeedButton15->SetEnabled(true);
  });
  SpeedButton23 = b(8, "SpeedButton23", "&Avançar >", &Tela::SpeedButton23Click);
  SpeedButton32 = cancelar(8, "SpeedButton32");

  Textos(
      this, Pagina[9], 9,
      {"Clique no Botão Instrução para realizar a Concessão de ",
       "Abatimento, ou no Botão Titulo Pagar para fazer um ", "lançamento no valor do desconto."});
  SpeedButton33 = b(9, "SpeedButton33", "&Instrução", &Tela::B_InstrucaoClick);
  SpeedButton37 = f(9, "SpeedButton37", "&Título Pagar", [this] { TituloPagar(9); });
  SpeedButton35 = b(9, "SpeedButton35", "< &Voltar", &Tela::SpeedButton5Click);
  SpeedButton34 = f(9, "SpeedButton34", "&Concluir", [this] { Conclui(); });
  SpeedButton36 = cancelar(9, "SpeedButton36");

  Textos(this, Pagina[10], 10, {"Informe o Pedido de Venda para Abatimento:"});
  Rotulo(this, "lbPedidoAbatimento", Pagina[10], "Pedido");
  CurrencyEdit2 = make<TEdit>(this, "CurrencyEdit2", Pagina[10]);
  // The order comes from its search (F3 or the button), never typed.
  CurrencyEdit2->ReadOnly = true;
  CurrencyEdit2->OnExit = [this](TObject* s) { CurrencyEdit2Exit(s); };
  CurrencyEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
    if (k == VK_F3) SpeedButton38Click(s);
  };
  SpeedButton38 = b(10, "SpeedButton38", "", &Tela::SpeedButton38Click);
  SpeedButton40 = f(10, "SpeedButton40", "< &Voltar", [this] { Vai(6); });
  SpeedButton39 = f(10, "SpeedButton39", "&Avançar >", [this] {
    Vai(0);
    SpeedButton1->SetEnabled(true);
    SpeedButton2->SetEnabled(false);
  });
  SpeedButton41 = cancelar(10, "SpeedButton41");

  cxRadioGroup1 = make<TRadioGroup>(this, "cxRadioGroup1", Pagina[11]);
  cxRadioGroup1->Items.SetItems({"Instrução", "Título a Pagar"});
  cxRadioGroup1->SetItemIndex(0);
  SpeedButton43 = f(11, "SpeedButton43", "< &Voltar", [this] { Vai(8); });
  SpeedButton42 = b(11, "SpeedButton42", "&Avançar >", &Tela::SpeedButton42Click);
  SpeedButton44 = cancelar(11, "SpeedButton44");
}

void TF_DevolucaoMercadoriaAssistente::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  sequencial_pedido_abatimento = 0;
  atualiza_item = false;
  if (Tipo() == 2) {
    Vai(5);
    SpeedButton11->SetEnabled(false);
    SpeedButton8->Caption = "&Concluir";
    SpeedButton8->SetEnabled(false);
  } else {
    Vai(6);
    SpeedButton14->SetEnabled(false);
  }
  SpeedButton1->SetEnabled(false);
  if (Devolucao()) Devolucao()->AssistenteExecutando = 1;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click(TObject*) {
  switch (Tipo()) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
      Vai(0);
      SpeedButton1->SetEnabled(true);
      SpeedButton2->SetEnabled(false);
      break;
    case 8:
      Vai(10);
      SpeedButton39->SetEnabled(false);
      SpeedButton40->SetEnabled(true);
      SpeedButton41->SetEnabled(true);
      break;
    default:
      break;
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton13Click(TObject*) { Cancela(); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click(TObject*) {
  switch (Tipo()) {
    case 0:
    case 3:
      Vai(1);
      SpeedButton5->SetEnabled(true);
      SpeedButton3->Caption = "&Concluir";
      SpeedButton3->SetEnabled(false);
      break;
    case 1:
      Vai(4);
      SpeedButton16->SetEnabled(true);
      SpeedButton15->SetEnabled(false);
      break;
    case 6:
      Vai(9);
      SpeedButton33->SetEnabled(true);
      SpeedButton37->SetEnabled(true);
      break;
    case 4: {
      Q_Verifica_Categoria->Close();
      Q_Verifica_Categoria->ParamByName("SEQUENCIAL_PEDIDO")
          .SetValue(Variant(Devolucao()->SequencialPedido));
      Q_Verifica_Categoria->Open();
      if (Trim(Q_Verifica_Categoria->FieldByName("OPERACAO")->AsString()) == "B") {
        Conclui();
        return;
      }
      Vai(1);
      SpeedButton3->Caption = "&Avançar >";
      SpeedButton3->SetEnabled(false);
      break;
    }
    case 7:
      if (SpeedButton2->Caption == "&Concluir")
        Conclui();
      else
        TituloPagar(0);
      break;
    case 8:
      Vai(5);
      SpeedButton11->SetEnabled(true);
      SpeedButton8->Caption = "&Concluir";
      SpeedButton8->SetEnabled(false);
      break;
    default:
      break;
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click(TObject*) {
  if (SpeedButton3->Caption == "&Concluir") {
    Conclui();
    return;
  }
  Vai(7);
  SpeedButton18->SetEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton5Click(TObject*) {
  switch (Tipo()) {
    case 1:
      Vai(11);
      break;
    case 0:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
      Vai(0);
      break;
    default:
      break;
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton23Click(TObject*) {
  if (Tipo() != 1) return;
  Vai(11);
  for (TSpeedButton* b : {SpeedButton43, SpeedButton42, SpeedButton44}) b->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click(TObject*) {
  if (SpeedButton42->Caption == "&Concluir") {
    Conclui();
    if (Devolucao()) Devolucao()->AssistenteExecutando = 0;
    return;
  }
  if (Tipo() != 1) return;
  if (cxRadioGroup1->ItemIndex() == 0) {
    Vai(1);
    SpeedButton5->SetEnabled(true);
    SpeedButton3->Caption = "&Concluir";
    SpeedButton3->SetEnabled(false);
  } else {
    TituloPagar(11);
  }
}

void TF_DevolucaoMercadoriaAssistente::Conclui() {
  if (Devolucao()) Devolucao()->Concluido = true;
  Close();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton25Click(TObject*) {
  if (MessageDlg("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ",
                 mtWarning, mbYesNo) != mrYes)
    return;
  Cancela();
}

void TF_DevolucaoMercadoriaAssistente::Cancela() {
  TF_DevolucaoMercadoria* d = Devolucao();
  if (d) {
    d->Itens->First();
    while (!d->Itens->IsEmpty()) d->b_exclui_item->Click();
    d->Concluido = false;
  }
  Close();
}

}  // namespace vorta
