// Showing, saving and closing the form, the bank tab of the row, and the
// wiring of every control to the handler family it belongs to.
#include <string>
#include <vector>

#include "finance/bancos/U_Banco.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

void NoCampo(TObject* Controle) {
  if (auto* c = dynamic_cast<TDBControlLink*>(Controle)) c->DataLink().UpdateRecord();
}

namespace {

struct TAbaBanco {
  int Banco;
  TLeiaute Leiaute;
  TTabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::*Aba;
  const char* Valor;
  const char* Escolha;
};

const std::vector<TAbaBanco>& AbasBanco() {
  using F = TF_Titulo_Pagar_Detalhe_Modalidade;
  static const std::vector<TAbaBanco> kAbas = {
      {237, TLeiaute::PagFor, &F::TabBradesco, "dbeValorBradesco", "DBComboBox1"},
      {399, TLeiaute::Qualquer, &F::TabHSBC, "dbeValorHSBC", "DBComboBox2"},
      {1, TLeiaute::Qualquer, &F::TabBrasil, "dbeValorBB", "dbFormaLancamento"},
      {356, TLeiaute::Qualquer, &F::TabReal, "dbeValorReal", "dbFormaLancamentoReal"},
      {409, TLeiaute::Qualquer, &F::TabUnibanco, "dbeValorUnb", "dbFormaLancamentoUnb"},
      {745, TLeiaute::Qualquer, &F::TabCitibank, "dbeValorCtb", "dbFormaLancamentoCtb"},
      {341, TLeiaute::Qualquer, &F::TabItau, "dbeValorItau", "dbFormaLancamentoItau"},
      {33, TLeiaute::Qualquer, &F::TabSantander, "dbeValorSantander", "dbFormaLancamentoSantander"},
      {237, TLeiaute::CNAB240, &F::TabBradescoCNAB240, "dbeValorBradescoCNAB240",
       "DBCBFormaLancamentoBradesco"},
      {756, TLeiaute::Qualquer, &F::TbSSicoob, "dbeValorSicoob", "DBLkC_ModalidadeSicoob"},
      {637, TLeiaute::Qualquer, &F::tabSofisa, "dbeValorSofisa", "cmbSofisaModalidade"},
      {41, TLeiaute::Qualquer, &F::tabBanrisul, "dbeValorBanrisul", "cmbBanrisulModalidade"},
      {422, TLeiaute::Qualquer, &F::tabSafra, "dbeValorSafra", "cmbSafraModalidade"}};
  return kAbas;
}

bool DoLeiaute(TLeiaute l, bool cnab240) {
  return l == TLeiaute::Qualquer || (l == TLeiaute::CNAB240) == cnab240;
}

}  // namespace

bool PixSemContaFavorecido(const TQuery& Registro) {
  const std::string forma = Registro.FieldByName("MODALIDADE_PAGAMENTO")->AsString();
  return forma == "45" || (forma == "47" && Registro.State() == dsEdit);
}

// ---- the row ------------------------------------------------------------------------

TQuery* TF_Titulo_Pagar_Detalhe_Modalidade::Registro() const {
  return detalhe_ ? detalhe_->Q_Titulo_Modalidade : nullptr;
}

TQuery* TF_Titulo_Pagar_Detalhe_Modalidade::Titulo() const {
  return detalhe_ ? detalhe_->Titulo() : nullptr;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::EmEdicao() const {
  TQuery* r = Registro();
  return r && r->Editing();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::RegistroNovo() const {
  TQuery* r = Registro();
  return r && r->State() == dsInsert;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Define(const char* Campo, const Variant& Valor) {
  if (!EmEdicao()) return;
  Registro()->FieldByName(Campo)->SetValue(Valor);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Limpa(std::initializer_list<const char*> Campos) {
  if (!EmEdicao()) return;
  for (const char* c : Campos) Registro()->FieldByName(c)->Clear();
}

std::string TF_Titulo_Pagar_Detalhe_Modalidade::Texto(const char* Campo) const {
  TQuery* r = Registro();
  if (!r || !r->Active()) return "";
  return Trim(r->FieldByName(Campo)->AsString());
}

int TF_Titulo_Pagar_Detalhe_Modalidade::BancoModalidade() const {
  TQuery* r = Registro();
  if (!r || !r->Active() || (r->IsEmpty() && r->State() != dsInsert)) return 0;
  return static_cast<int>(ValorOuZero(r->FieldByName("CODIGO_BANCO_MODALIDADE")->Value()));
}

std::string TF_Titulo_Pagar_Detalhe_Modalidade::ModalidadePagamento() const {
  return Texto("MODALIDADE_PAGAMENTO");
}

TTabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::AbaDoBanco() const {
  const int banco = BancoModalidade();
  for (const TAbaBanco& a : AbasBanco())
    if (a.Banco == banco && DoLeiaute(a.Leiaute, CNAB240())) return this->*a.Aba;
  return nullptr;
}

TWinControl* TF_Titulo_Pagar_Detalhe_Modalidade::EditValor() const {
  const int banco = BancoModalidade();
  for (const TAbaBanco& a : AbasBanco())
    if (a.Banco == banco && DoLeiaute(a.Leiaute, CNAB240())) return Controle<TWinControl>(a.Valor);
  return nullptr;
}

TWinControl* TF_Titulo_Pagar_Detalhe_Modalidade::EscolhaModalidade() const {
  const int banco = BancoModalidade();
  for (const TAbaBanco& a : AbasBanco())
    if (a.Banco == banco && DoLeiaute(a.Leiaute, CNAB240()))
      return Controle<TWinControl>(a.Escolha);
  return nullptr;
}

// ---- the tab of the bank --------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
  TQuery* r = Registro();
  const bool aberto = MainTable && MainTable->Active();
  const int banco = aberto ? BancoModalidade() : -1;
  TTabSheet* visivel = nullptr;
  for (const TAbaBanco& a : AbasBanco()) {
    const bool mostra = aberto && a.Banco == banco && DoLeiaute(a.Leiaute, CNAB240());
    (this->*a.Aba)->TabVisible = mostra;
    if (mostra) visivel = this->*a.Aba;
  }
  if (visivel) PageControl1->SetActivePage(visivel);
  V_ModalidadePagamento.clear();
  if (r && (banco == 41 || banco == 422 || banco == 637 || banco == 756))
    AbreListasModalidadeBanco();
  MostraPaginaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasModalidadeBanco() {
  const Variant banco = Registro()->FieldByName("CODIGO_BANCO_MODALIDADE")->Value();
  for (TQuery* q :
       {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
    q->Close();
    q->ParamByName("codigo_banco").SetValue(banco);
    q->Open();
  }
}

// ---- showing, saving, closing ---------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TObject* Sender) {
  TQuery* r = Registro();
  TQuery* t = Titulo();
  // 1.
  FirstTabField = DBEdit2;
  MainTable = r;
  // 2.
  B_Novo->SetEnabled(!detalhe_->ModoDevolucao());
  // 3.
  if (r->State() == dsEdit) leiaute_pagfor = r->FieldByName("LEIAUTE_PAGFOR")->AsString();
  // 4.
  Controle("pnlPagadorItau")->SetVisible(false);
  // 5.
  MostraTabBanco();
  // 6.
  TF_DetailGrid2::FormShow(Sender);
  // 7.
  Q_Grid->Close();
  // 8.
  const std::string forma = ModalidadePagamento();
  if (forma != "45" && forma != "47" && !r->FieldByName("CODIGO_BANCO_FORNECEDOR")->IsNull())
    Evento("DBEdit19Exit")(Controle("DBEdit19"));
  // 9.
  for (const TPaginaCobranca& p : PaginasCobranca()) {
    if (p.Banco == 41 || p.Banco == 422 || p.Banco == 637 || p.Banco == 756) continue;
    Controle<TEdit>(p.Caixa)->SetText("");
  }
  for (const char* layout :
       {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal",
        "rgTipoLayoutUnb", "rgTipoLayoutCtb", "rgTipoLayoutItau", "rgTipoLayoutSantander",
        "rgTipoLayoutBradesco", "RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob",
        "rgTipoLayoutSantanderCtaTriComCodigoBarra", "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
    Controle<TRadioGroup>(layout)->SetItemIndex(0);
  // 10.
  if (TabBradesco->TabVisible)
    ArranjaPagForFixo(forma);
  else if (TabHSBC->TabVisible)
    ArranjaHSBCFixo(forma, false);
  // 11.
  Controle<TTabSheet>("TabPix")->TabVisible = false;
  // 12.
  AplicaFormaLancamentoBB();
  MostraPaginaModalidade();
  // 13.
  if (r->State() == dsInsert) {
    static const std::pair<const char*, const char*> kContas[] = {
        {"codigo_banco_fornecedor", "codigo_banco"},
        {"conta_corrente_fornecedor", "conta_corrente_fornecedor"},
        {"digito_conta_fornecedor", "digito_conta_corrente"},
        {"codigo_agencia_fornecedor", "codigo_agencia"},
        {"digito_agencia_fornecedor", "digito_agencia"}};
    for (const auto& [coluna, doFornecedor] : kContas) {
      try {
        TField* f = r->FieldByName(coluna);
        if (!f->IsNull() && !Trim(f->AsString()).empty()) continue;
        const Variant v = BuscaValorCampo("VORTA_MAT.FORNECEDOR", doFornecedor, "Codigo_Fornecedor",
                                          t->FieldByName("Codigo_Fornecedor")->Value());
        if (v.IsNull()) continue;
        // Branch and account stay the supplier's text: leading zeros and
        // an "X" digit are part of them.
        if (f->DataType() == ftString)
          f->SetAsString(v.AsString());
        else
          f->SetValue(v);
      } catch (const std::exception&) {
      }
    }
  }
  // 14.
  if (PixSemContaFavorecido(*r)) {
    Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
           "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    if (forma == "45")
      Limpa({"PIX_QRCODE"});
    else
      Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
  }
  // 15.
  const double favorecido = ValorOuZero(t->FieldByName("CODIGO_FAVORECIDO")->Value());
  B_AtualizaCadForn->SetEnabled(favorecido == 0);
  // 16.
  ConfiguraLeitor();
  // 17.
  if (detalhe_->v_nota_entrada_fechado) {
    HabilitaControles(PageControl1, false);
    for (TControl* c : std::vector<TControl*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava,
                                              B_AtualizaCadForn, B_Leitor})
      c->SetEnabled(false);
  }
  // 18.
  if (favorecido > 0) {
    for (const char* botao : {"psqBancoBB1", "SpeedButton29", "SpeedButton2", "SpeedButton8",
                              "psqBancoReal1", "psqBancoUnb1", "psqBancoCtb1", "psqBancoItau1",
                              "psqBancoSantander1", "psqBancoBradesco"})
      Controle(botao)->SetEnabled(false);
    static const std::vector<std::string> kColunas = {
        "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
        "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
        "CNPJ_CPF_FAVORECIDO"};
    for (int i = ComponentCount() - 1; i >= 0; --i) {
      TComponent* c = Components(i);
      if (auto* e = dynamic_cast<TDBEdit*>(c)) {
        if (e->DataSource() == detalhe_->DS_Titulo_Modalidade &&
            std::find(kColunas.begin(), kColunas.end(), UpperCase(e->DataField())) !=
                kColunas.end())
          e->ReadOnly = true;
        if (e->ReadOnly) e->Color = clBtnFace;
      } else if (auto* g = dynamic_cast<TDBRadioGroup*>(c)) {
        if (UpperCase(g->DataField()) == "TIPO_PESSOA_FAVORECIDO") g->ReadOnly = true;
      }
    }
  }
  // 19.
  NovoCodBanco = ValorOuZero(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormClose(TObject* Sender, TCloseAction& Action) {
  if (detalhe_->ModoDevolucao()) {
    TForm::FormClose(Sender, Action);
    TQuery* r = Registro();
    if (r->UpdatesPending() || RegistroAlterado(r)) {
      if (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNo) ==
          mrYes) {
        r->Post();
        r->ApplyUpdates();
        r->CommitUpdates();
      }
    }
  } else if (detalhe_->v_nota_entrada_fechado) {
    // The modality of a closed note is only shown: what showing it derived
    // is no change to save, and nothing of it is saved.
    TDetailGridBase::FormClose(Sender, Action);
  } else {
    TF_DetailGrid2::FormClose(Sender, Action);
  }
  // The reader serves this form only: a closed form takes no codes.
  if (Action != caNone) ComPortLeitor->Close();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TObject* Sender) {
  // 1. The key the clerk typed last is the one checked, even before he
  // leaves its field.
  if (EmEdicao()) NoCampo(ActiveControl());
  if (ModalidadePagamento() == "45" && !ValidaChavePix()) throw EAbort();
  // 2.
  if (detalhe_->ModoDevolucao()) {
    ExecutaOnExit();
    if (!ValidaChavePix()) throw EAbort();
    TQuery* r = Registro();
    try {
      r->Post();
      r->ApplyUpdates();
    } catch (...) {
      if (r->Active() && !r->Editing()) r->Edit();
      throw;
    }
    r->CommitUpdates();
    Close();
    return;
  }
  // 3.
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
  if (BancoModalidade() == 41) {
    auto* camara = Controle<TCustomRadioGroup>("rgpBanrisulCamaraCompensacao");
    const std::string forma = ModalidadePagamento();
    const auto recusa = [](const std::string& texto) {
      Application().MessageBox(texto, ".:: Opção Não Disponível ::.", MB_OK | MB_ICONINFORMATION);
      throw EAbort();
    };
    if (camara->ItemIndex() == 2 && forma != "45")
      recusa(
          "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    if (forma == "45") {
      auto* tipo = Controle<TCustomRadioGroup>("ckb_Banrisul_tipo_chave_pix");
      if (tipo->ItemIndex() < 0)
        recusa(
            "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique");
      if (tipo->ItemIndex() < 4 &&
          Trim(Controle<TDBMemo>("edt_Banrisul_chave_pix")->Text()).empty())
        recusa(
            "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique");
    }
  }
  TF_DetailGrid2::Grava();
}

// ---- wiring --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaFamilias() {
  const auto saida = [this](const std::string& controle, const std::string& nome, TNotifyEvent e) {
    Registra(nome, std::move(e));
    Controle<TWinControl>(controle)->OnExit = [this, nome](TObject* s) { Evento(nome)(s); };
  };
  const auto clique = [this](const std::string& controle, const std::string& nome, TNotifyEvent e) {
    Registra(nome, std::move(e));
    Controle(controle)->OnClick = [this, nome](TObject* s) { Evento(nome)(s); };
  };

  for (const TPaginaCobranca& p : PaginasCobranca()) {
    const TPaginaCobranca* pp = &p;
    saida(p.Caixa, p.SaiCaixa, [this, pp](TObject*) { SaiCaixaBoleto(*pp); });
    Controle<TWinControl>(p.Caixa)->OnKeyDown = [this, pp](TObject*, Word& k, TShiftState) {
      TeclaCaixaBoleto(*pp, k);
    };
    saida(p.TipoCodBar, p.SaiTipo, [this, pp](TObject*) { SaiTipoCodBar(*pp); });
    clique(p.Limpa, p.ClicaLimpa, [this, pp](TObject*) {
      auto* caixa = Controle<TEdit>(pp->Caixa);
      caixa->SetText("");
      if (caixa->CanFocus()) caixa->SetFocus();
    });
    // Several pages share a value-box handler: the grid is one.
    if (!TemEvento(p.SaiValor))
      Registra(p.SaiValor, [this](TObject*) { SetaValorCampoBoleto(false); });
    const std::string valor = p.SaiValor;
    Controle<TWinControl>(p.ValorGrade)->OnExit = [this, valor](TObject* s) { Evento(valor)(s); };
    saida(p.BancoFornecedor, p.SaiBanco, [this, pp](TObject*) { SaiBancoCobranca(*pp); });
    if (std::string(p.Layout) == "rg_Linha_Barra") {
      clique(p.Layout, "rg_Linha_BarraClick", [this](TObject*) {
        auto* rg = Controle<TRadioGroup>("rg_Linha_Barra");
        if (rg->ItemIndex() >= 0)
          Controle<TLabel>("lb_Linha_Barra")->Caption = rg->Items[rg->ItemIndex()];
        if (Registro()->FieldByName("codigo_banco_fornecedor")->IsNull())
          MontaCamposBoleto();
        else
          Evento("edBancoExit")(Controle("edBanco"));
      });
    } else {
      Controle(p.Layout)->OnClick = [this, pp](TObject*) {
        auto* rg = Controle<TRadioGroup>(pp->Layout);
        if (rg->ItemIndex() >= 0)
          Controle<TLabel>(pp->RotuloLayout)->Caption = rg->Items[rg->ItemIndex()];
        MontaCamposBoleto();
      };
    }
  }
  for (const TPaginaCredito& p : PaginasCredito()) {
    if (!*p.Saida) continue;
    const TPaginaCredito* pp = &p;
    saida(p.Edit, p.Saida, [this, pp](TObject*) { SaiBancoCredito(*pp); });
  }
  for (const TPaginaArrecadacao& p : PaginasArrecadacao()) {
    const TPaginaArrecadacao* pp = &p;
    saida(p.Codigo, p.SaiCodigo, [this, pp](TObject*) { SaiCodigoArrecadacao(*pp); });
    Controle<TWinControl>(p.Codigo)->OnEnter = [this](TObject* s) {
      if (auto* c = dynamic_cast<TDBEdit*>(s); c && c->Field()) codigoAntes_ = c->Field()->Value();
    };
    Registra(p.SaiBloco, [this, pp](TObject* s) { SaiBlocoArrecadacao(*pp, s); });
    const std::string bloco = p.SaiBloco;
    for (const char* b : p.Blocos)
      Controle<TWinControl>(b)->OnExit = [this, bloco](TObject* s) { Evento(bloco)(s); };
    clique(p.LimpaCodigo, std::string(p.LimpaCodigo) + "Click",
           [this, pp](TObject*) { LimpaCodigoArrecadacao(*pp); });
    clique(p.LimpaLinha, std::string(p.LimpaLinha) + "Click",
           [this, pp](TObject*) { LimpaLinhaArrecadacao(*pp); });
    Controle(p.Layout)->OnClick = [this, pp](TObject*) {
      AjustaEdicaoCtaTriComCodigoBarra(Controle<TRadioGroup>(pp->Layout)->ItemIndex() == 0 ? "B"
                                                                                           : "L");
    };
  }
  for (const TLugarPix& l : LugaresPix()) {
    const TLugarPix* pl = &l;
    clique(l.TipoChave, l.MudaTipo, [this, pl](TObject*) { TipoChaveMudou(*pl); });
    Controle<TWinControl>(l.Chave)->OnKeyPress = [this, pl](TObject*, TChar& k) {
      TeclaChave(*pl, k);
    };
    saida(l.Chave, l.Sai, [this, pl](TObject*) {
      if (SaiChave(*pl)) return;
      // A refused key leaves the row as it was; the field keeps what was
      // typed, to be mended.
      auto* chave = Controle<TCustomEdit>(pl->Chave);
      const std::string digitado = chave->Text();
      if (EmEdicao()) Registro()->FieldByName("CHAVE_PIX")->SetValue(chaveAntes_);
      chave->SetText(digitado);
      throw EAbort();
    });
    Controle<TWinControl>(l.Chave)->OnEnter = [this](TObject*) {
      if (TQuery* r = Registro()) chaveAntes_ = r->FieldByName("CHAVE_PIX")->Value();
    };
  }
  // The Banrisul key type also locks or frees the account fields.
  Registra("ckb_Banrisul_tipo_chave_pixClick", [this](TObject*) { ClicaTipoChaveBanrisul(); });
  Controle("ckb_Banrisul_tipo_chave_pix")->OnClick = [this](TObject* s) {
    Evento("ckb_Barisul_tipo_chave_pixPropertiesChange")(s);
    Evento("ckb_Banrisul_tipo_chave_pixClick")(s);
  };
  for (const TPesquisa& p : Pesquisas()) {
    const std::string botao = p.Botao;
    clique(p.Botao, botao + "Click", [this, botao](TObject*) { Pesquisa(botao); });
  }
  Registra("cadBancoClick", [this](TObject*) {
    Owned<TF_Banco> banco(new TF_Banco(this));
    banco->ShowModal();
  });
  for (const char* b : BotoesCadastroBanco())
    Controle(b)->OnClick = [this](TObject* s) { Evento("cadBancoClick")(s); };
  for (const TTeclaF3& t : TeclasF3()) {
    const TTeclaF3* pt = &t;
    auto* edit = Controle<TWinControl>(t.Edit);
    edit->OnKeyDown = [this, pt](TObject*, Word& k, TShiftState) {
      if (k != VK_F3) return;
      auto* edit = Controle<TWinControl>(pt->Edit);
      auto* botao = Controle(pt->Botao);
      bool pode = true;
      switch (pt->Condicao) {
        case TCondicaoF3::Sempre:
          break;
        case TCondicaoF3::EditHabilitado:
          pode = edit->Enabled();
          break;
        case TCondicaoF3::BotaoHabilitado:
          pode = botao->Enabled();
          break;
        case TCondicaoF3::BotaoVisivel:
          pode = botao->Visible();
          break;
        case TCondicaoF3::BotaoHabilitadoVisivel:
          pode = botao->Enabled() && botao->Visible();
          break;
      }
      if (!pode) return;
      k = 0;
      Evento(std::string(pt->Botao) + "Click")(botao);
    };
  }
  // The payment-form lists.
  const auto lista = [this](const char* controle, const char* nome) {
    Registra(nome, [this, controle](TObject*) {
      // The rules read the pick from the row (Banco do Brasil matches its
      // description), so the list's text reaches the field at once.
      auto* c = Controle<TComboBox>(controle);
      if (EmEdicao()) NoCampo(c);
      EscolheFormaLancamento(controle, c->ItemIndex());
    });
    Controle<TComboBox>(controle)->OnChange = [this, nome](TObject* s) { Evento(nome)(s); };
  };
  for (const auto& [controle, nome] : std::vector<std::pair<const char*, const char*>>{
           {"DBComboBox1", "DBComboBox1Change"},
           {"DBComboBox2", "DBComboBox2Change"},
           {"dbFormaLancamento", "dbFormaLancamentoChange"},
           {"dbFormaLancamentoReal", "dbFormaLancamentoRealChange"},
           {"dbFormaLancamentoUnb", "dbFormaLancamentoUnbChange"},
           {"dbFormaLancamentoCtb", "dbFormaLancamentoCtbChange"},
           {"dbFormaLancamentoItau", "dbFormaLancamentoItauChange"},
           {"dbFormaLancamentoSantander", "dbFormaLancamentoSantanderChange"},
           {"DBCBFormaLancamentoBradesco", "DBCBFormaLancamentoBradescoChange"}})
    lista(controle, nome);
  // The Pag-For and HSBC lists change by a pick only: every key is dropped.
  for (const char* c : {"DBComboBox1", "DBComboBox2"}) {
    Controle<TWinControl>(c)->OnKeyDown = [](TObject*, Word& k, TShiftState) { k = 0; };
    Controle<TWinControl>(c)->OnKeyPress = [](TObject*, TChar& k) { k = 0; };
  }
  const auto listada = [this](const char* controle, const char* nome) {
    Registra(nome, [this, controle](TObject*) {
      if (EmEdicao())
        Registro()
            ->FieldByName("DESCRICAO_MODALIDADE")
            ->SetAsString(Controle<TDBLookupComboBox>(controle)->Text());
      MostraPaginaModalidade();
    });
    // The row takes the type picked before the page is arranged for it.
    Controle<TDBLookupComboBox>(controle)->OnCloseUp = [this, nome, controle](TObject* s) {
      auto* l = Controle<TDBLookupComboBox>(controle);
      if (EmEdicao() && l->Field() && l->Field()->Value() != l->KeyValue())
        l->Field()->SetValue(l->KeyValue());
      Evento(nome)(s);
    };
  };
  listada("cmbBanrisulModalidade", "cmbBanrisulModalidadeChange");
  listada("cmbSafraModalidade", "cmbSafraModalidadeChange");
  listada("cmbSofisaModalidade", "cmbSofisaModalidadeChange");
  listada("DBLkC_ModalidadeSicoob", "DBLkC_ModalidadeSicoobChange");
  // FGTS marks.
  Registra("cxDBCheckBox1PropertiesChange", [this](TObject*) { MudaFgts(); });
  Registra("ckPagFGTSRealPropertiesChange", [this](TObject*) { MudaFgts(); });
  Registra("CkBPgtoFGTSSicoobPropertiesChange", [this](TObject*) { MudaFgts(); });
  // A tick is the row's at once: the arrangement reads PAGAMENTO_FGTS.
  Controle("ckPagFGTSBB")->OnClick = [this](TObject* s) {
    NoCampo(s);
    Evento("cxDBCheckBox1PropertiesChange")(s);
  };
  Controle("ckPagFGTSReal")->OnClick = [this](TObject* s) {
    NoCampo(s);
    Evento("ckPagFGTSRealPropertiesChange")(s);
  };
  for (const char* c : {"CkBPgtoFGTSSicoob", "CkBPgtoFGTSSofisa", "CkBPgtoFGTSBanrisul"})
    Controle(c)->OnClick = [this](TObject* s) {
      NoCampo(s);
      Evento("CkBPgtoFGTSSicoobPropertiesChange")(s);
    };
  // Payment parameters of social security.
  for (const char* c :
       {"dbtCodigoPagamentoItau", "dbtCodigoPagamentoBradesco", "Edt_CodigoPagamentoSicoob",
        "edtBanrisulTributoCodPagamento", "edtSofisaTributoCodPagamento", "DBEdit11"}) {
    const std::string nome = std::string(c) + "Exit";
    saida(c, nome, [this, c](TObject*) { SaiParametroInss(c); });
  }
  // The payee's name makes the payee a natural person.
  Registra("DBEdit32Exit", [this](TObject*) {
    if (!Texto("RAZAO_SOCIAL_FAVORECIDO").empty()) Define("TIPO_PESSOA_FAVORECIDO", Variant("F"));
  });
  for (const char* c :
       {"DBEdit32", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido"})
    Controle<TWinControl>(c)->OnExit = [this](TObject* s) { Evento("DBEdit32Exit")(s); };
  saida("DBEdit4", "DBEdit4Exit", [this](TObject* s) { Evento("DBEdit32Exit")(s); });
  // HSBC: a purpose the person left empty is the suppliers' payment.
  const auto finalidadeHsbc = [this](TObject*) {
    if (Texto("FINALIDADE_DOC").empty()) Define("FINALIDADE_DOC", Variant("20"));
  };
  saida("RuzaviDBRadioGroup6", "RuzaviDBRadioGroup6Exit", finalidadeHsbc);
  saida("DBEdit5", "DBEdit5Exit", finalidadeHsbc);
  // Pag-For DOC page.
  clique("RuzaviRadioGroup2", "RuzaviRadioGroup2Click", [this](TObject*) {
    const bool mesma = Texto("CAMPO_LIVRE") == "D";
    Controle("RuzaviRadioGroup3")->SetVisible(!mesma);
    Controle("RuzaviRadioGroup4")->SetVisible(mesma);
  });
  saida("RuzaviRadioGroup2", "RuzaviRadioGroup2Exit", [this](TObject*) {
    if (!Texto("FINALIDADE_DOC").empty()) return;
    Define("FINALIDADE_DOC", Variant("1"));
    auto* longa = Controle<TWinControl>("RuzaviRadioGroup3");
    auto* curta = Controle<TWinControl>("RuzaviRadioGroup4");
    TWinControl* alvo = longa->Visible() ? longa : curta;
    if (alvo->CanFocus()) alvo->SetFocus();
  });
  saida("RuzaviRadioGroup3", "RuzaviRadioGroup3Exit", [this](TObject*) {
    const std::string conta = Texto("TIPO_CONTA");
    if (!conta.empty() && conta != "1" && conta != "2") return;
    Define("TIPO_CONTA", Variant("01"));
    auto* c = Controle<TWinControl>("RuzaviDBRadioGroup7");
    if (c->CanFocus()) c->SetFocus();
  });
  saida("RuzaviDBDateTimeEdit4", "RuzaviDBDateTimeEdit4Exit", [this](TObject*) {
    const std::string livre = Texto("CAMPO_LIVRE");
    if (livre != "C" && livre != "D") Define("CAMPO_LIVRE", Variant("C"));
    auto* c = Controle<TWinControl>("RuzaviRadioGroup2");
    if (c->CanFocus()) c->SetFocus();
  });
  saida("cxDBRadioGroup10", "cxDBRadioGroup10Exit", [this](TObject*) {
    auto* doc = Controle<TWinControl>("cxDBRadioGroup18");
    if (!doc->Visible()) return;
    if (Texto("TIPO_DOCUMENTO").empty()) Define("TIPO_DOCUMENTO", Variant("01"));
    if (doc->CanFocus()) doc->SetFocus();
  });
  saida("dbeFilialCitiBank", "dbeFilialCitiBankExit", [this](TObject*) { MostraFilialCitiBank(); });
  Registra("rgpBanrisulCamaraCompensacaoClick", [this](TObject*) {
    auto* camara = Controle<TCustomRadioGroup>("rgpBanrisulCamaraCompensacao");
    const bool pix = camara->ItemIndex() == 2;
    if (camara->Enabled())
      for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix",
                            "ckb_Banrisul_tipo_conta_pix", "edt_Banrisul_chave_pix"})
        Controle(c)->SetEnabled(pix);
    if (!NaLista(ModalidadePagamento(), "45") && EmEdicao()) Limpa({"CHAVE_PIX", "TIPO_CHAVE"});
    if (pix && !NaLista(ModalidadePagamento(), "45")) {
      Application().MessageBox(
          "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
          ".:: Opção Não Disponível ::.", MB_OK | MB_ICONINFORMATION);
      throw EAbort();
    }
  });
  for (const char* c : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
    Controle(c)->OnClick = [this](TObject* s) { Evento("rgpBanrisulCamaraCompensacaoClick")(s); };
  // The paying bank's F3 is in the table; its search, too.
  Registra("DBEdit2Exit", [this](TObject* s) { DBEdit2Exit(s); });
  ComDataPacketLeitor->OnPacket = [this](TObject* s, const std::string& str) {
    ComDataPacketLeitorPacket(s, str);
  };
}

}  // namespace vorta
