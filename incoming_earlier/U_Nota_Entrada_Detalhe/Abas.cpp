// What entering a tab of the earlier incoming-note detail does (the rows
// it generates on the server, the saves that must come first, the lists it
// reads again), and which controls the note's situation and its import
// leave to the clerk.
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

namespace {

// Both blocks commit on their own: what they generate stays even when the
// clerk later leaves the note unsaved.
constexpr const char* kSqlGeraItens = R"sql(
BEGIN vorta_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota); COMMIT; END;
)sql";

// Unlike the item block, this one has no check for rows already there: it runs on each entry to
// the cost tab that passes the date test in PageControl1Change.
constexpr const char* kSqlGeraCustoFrete = R"sql(
BEGIN vorta_mat.pkg_nota_entrada_custo.Gera_Custo_Nota_Frete(:sequencial_nota); COMMIT; END;
)sql";

// Width of the product column while the tolerance column is shown; ConfiguraBandasRecepcao adds
// the tolerance's own width to it when that column goes.
constexpr int kLarguraProduto = 193;

}  // namespace

// Runs after the page has changed, so ActivePage is the tab being entered. The order matters:
// saves, then server blocks, then the lists they fill, then ativaDesativaTela over the whole
// screen, and last the steps that refine single buttons.
void TF_Nota_Entrada_Detalhe::PageControl1Change(TObject*) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  TTabSheet* aba = PageControl1->ActivePage();
  // A closed note is stored as it is; any other is saved before the server
  // reads it.
  auto gravaAntes = [&] {
    if (situacao != "F") GravaNotaAntes();
  };
  auto bloco = [&](const char* sql) { ExecutaSQL(sql, {{"sequencial_nota", nota}}); };

  // Read again on every change of tab, whichever tab is entered.
  Reabre(Q_VerificaNotasReferenciadas, nota);
  if (aba == TabSheetImpostos && GroupBox1->Visible()) EntraAbaImpostos();
  if (aba == TabSheetItens) {
    // The list is reopened before the test, so that IsEmpty speaks of this note's stored rows.
    // With none and GERAR_ITEM_ENTRADA at 1, the note is saved, the block generates them and a
    // second reopening brings them in; with rows present nothing is generated, so entering the tab
    // twice does not ask for them again.
    ReabreItens();
    if (Q_Item_Entrada->IsEmpty() && GERAR_ITEM_ENTRADA == 1) {
      gravaAntes();
      bloco(kSqlGeraItens);
      ReabreItens();
    }
    cbCampoPesq->SetItemIndex(0);
    edtPesq->Clear();
    // Focusing a control that cannot take it is an error in the VCL, hence the test before
    // SetFocus.
    if (TabSheetItens->Enabled() && edtPesq->CanFocus()) edtPesq->SetFocus();
    for (int i = 0; i < DBGrid3->ColumnCount(); ++i)
      if (DBGrid3->Columns(i)->FieldName == "NOTA_REMESSA")
        DBGrid3->Columns(i)->Visible = vRealizaApontamentoRetornoNotaRemessa == 1;
  }
  if (aba == TabSheetDados) habilitaDesabilitaCampos();
  // Called for every tab, not just the reception one: entering any other passes false and puts the
  // ordinary bands back.
  ConfiguraBandasRecepcao(solicita_boletim_ocorrencia == 1 && aba == TabSheetConferencia);
  if (aba == TabSheetConferencia) EntraAbaConferencia();
  if (aba == TabSheetEquipamento) Reabre(Q_HistoricoEquip, nota);
  if (aba == TabSheetCusto) {
    gravaAntes();
    // Costs are generated only for notes entered on or after the configured start date. With a
    // start of 10 March, an entry on 9 March gives false, and 10 March itself gives true. A
    // missing start date or entry date also gives false, and the null tests come first so that
    // AsFloat is not asked of a null.
    const Variant desde = ValorConfiguracao("Data_Sistema_Custo_NE");
    const Variant entrada = n->FieldByName("DATA_ENTRADA")->Value();
    const bool custo =
        !desde.IsNull() && !entrada.IsNull() && !(desde.AsFloat() > entrada.AsFloat());
    GrCusto->SetVisible(custo);
    // The block must run before the two lists are opened, or they would show the distribution as
    // it stood before. Without cost the lists are still read; only the group is hidden and the
    // generation skipped.
    if (custo) bloco(kSqlGeraCustoFrete);
    Reabre(Q_DistribuicaoCusto, nota);
    Reabre(Q_Total_Custo, nota);
  }
  EstadoExclusaoTributacao(true);
  // A new note's entry date is its titles' once it has any.
  if (TabSheetDados->TabVisible && auxT == 0) {
    ReabreTitulos();
    const bool comTitulos = !Q_Titulo_Pagar->IsEmpty();
    // Disabled and read-only go together, and both are undone when the titles are gone, so the
    // date can be typed again.
    DBDateEdit1->SetEnabled(!comTitulos);
    DBDateEdit1->ReadOnly = comTitulos;
  }
  if (aba == TabSheetImpostos) ReabreOutraTributacao();
  // Comes after ReabreOutraTributacao, because it looks at the current taxation row to decide on
  // the modify and delete buttons.
  ativaDesativaTela(Ativa(situacao));
  // From the first change on, the grid's popup items carry its add and
  // delete.
  PanelBotoesTributacao->SetVisible(false);
  // Placed after ativaDesativaTela, which switches the due-date buttons by the note's situation
  // alone; run earlier, this would be overwritten.
  if (aba == TabSheetCusto) {
    ReabreTitulos();
    controlaBotoesTitulosPagar();
  }
  if (aba == tsDocumentosRelacionados) EntraAbaRelacionados();
  // ativaDesativaTela has just switched the whole attachment panel, so the buttons are worked out
  // again for the current row. For a note that is not active they stay as that call left them.
  if (aba == TabSheetAnexos && Ativa(situacao)) EntraAbaAnexos();
  verificaWorkflow();
}

void TF_Nota_Entrada_Detalhe::ConfiguraBandasRecepcao(bool NfSaida) {
  TcxGridDBBandedTableView* v = cxGridDBRecepcaoFisica;
  for (TcxGridBand& b : v->Bands) {
    // Bands are found by their caption, so changing a caption on the grid means changing it here
    // too.
    if (b.Caption == "NF Saída") b.Visible = NfSaida;
    if (b.Caption == "NF Compl." || b.Caption == "NF Dev.") b.Visible = !NfSaida;
  }
  for (const char* campo : {"QUANTIDADE_SAIDA", "PESO_SAIDA"})
    v->GetColumnByFieldName(campo)->Visible = NfSaida;
  for (const char* campo :
       {"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"})
    v->GetColumnByFieldName(campo)->Visible = !NfSaida;
  // The product column takes the room the tolerance leaves.
  TcxGridDBColumn* tolerancia = v->GetColumnByFieldName("TOLERANCIA_DESC");
  TcxGridDBColumn* produto = v->GetColumnByFieldName("DESCRICAO_MATERIAL");
  tolerancia->Visible = !NfSaida;
  // A band index of -1 takes the column out of every band; 0 puts it back in the first.
  tolerancia->Position.BandIndex = NfSaida ? -1 : 0;
  v_larguracoluna = kLarguraProduto;
  // With a tolerance column 60 wide, the product gets 193 + 60 = 253 while the tolerance is
  // hidden, and 193 otherwise. The sum starts from the constant, not the current width, so
  // repeated calls do not widen it further.
  produto->Width = NfSaida ? kLarguraProduto + tolerancia->Width : kLarguraProduto;
}

// Goes from coarse to fine: whole panels follow Ativa first, then single controls are set by
// situation, origin and import. A later line overrides an earlier one, so a new exception belongs
// after the panel that contains its control.
void TF_Nota_Entrada_Detalhe::ativaDesativaTela(bool Ativa) {
  ativa_ = Ativa;
  TQuery* n = Nota();
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  // These panels are looked up by component name; the cast gives null when the name is not found
  // or is not a windowed control.
  auto painel = [this](const char* nome) {
    return dynamic_cast<TWinControl*>(FindComponent(nome));
  };
  auto vencimentos = [this](bool habilita) {
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->SetEnabled(habilita);
    for (TMenuItem* m : {AdicionaVencimento1, ModificaVencimento1, ExcluiVencimento1})
      m->Enabled = habilita;
  };

  b_conferir_nota->Caption = Ativa ? "&Fechar Nota" : "&Reabrir Nota";
  FecharNota1->Caption = Ativa ? "Fechar Nota" : "Reabrir Nota";
  // A closed note can be reopened; a cancelled or denied one cannot.
  b_conferir_nota->SetEnabled(situacao != "C" && situacao != "R");
  FecharNota1->Enabled = b_conferir_nota->Enabled();

  for (TWinControl* c :
       {static_cast<TWinControl*>(Panel1), static_cast<TWinControl*>(TabSheetDados),
        static_cast<TWinControl*>(PnlBotoesItens), static_cast<TWinControl*>(GrpPesquisaItens),
        static_cast<TWinControl*>(Panel8), static_cast<TWinControl*>(PanelBotoesTributacao),
        painel("PanelBotoesOutros"), painel("PnlBotoesFrete"), static_cast<TWinControl*>(Panel9),
        painel("PnlBotoesCusto"), painel("PanelBotoesVencimento")})
    HabilitaControles(c, Ativa);
  for (TControl* c : {static_cast<TControl*>(cbCampoPesq), static_cast<TControl*>(b_del_tributacao),
                      static_cast<TControl*>(Edit1)})
    c->SetEnabled(Ativa);
  // Due dates are locked even on an open note under this setting. The read-only exception for
  // closed notes further down tests the same setting, so it does not unlock the modify button
  // either.
  if (Ativa && v_credito_icms_ativo_permanente == 1) vencimentos(false);

  for (TWinControl* c :
       {static_cast<TWinControl*>(TabSheetConferencia),
        static_cast<TWinControl*>(TabSheetEquipamento), static_cast<TWinControl*>(TabInvoice),
        static_cast<TWinControl*>(PnlBotoesAnexos)})
    HabilitaControles(c, Ativa);
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  // With a category set, the related documents tab follows the category's flag instead of Ativa:
  // only "1" opens it to typing. Its button panel is set from Ativa a few lines below.
  if (situacao != "F" && !categoria.IsNull())
    HabilitaControles(
        tsDocumentosRelacionados,
        BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "PERMITIR_DIGITACAO_MANUAL",
                        "SEQUENCIAL_CATEGORIA_ENTRADA", categoria)
                .AsString() == "1");
  Panel1->SetEnabled(Ativa);
  HabilitaControles(painel("PnlBotoesDocRelacionados"), Ativa);

  // A closed note's rows can still be opened to look at them.
  if (!Ativa) {
    b_modifica_item->SetEnabled(true);
    b_ModificaCusto->SetEnabled(true);
    if (v_credito_icms_ativo_permanente == 0) b_modifica_vencimento->SetEnabled(true);
  }

  b_baixar->SetEnabled(situacao == "V");
  b_reabrir->SetEnabled(false);
  BaixarDivergencias1->Enabled = situacao == "V";
  ReabrirDivergencias1->Enabled = false;
  // Only a closed note's titles are passed to the payment desk.
  btnProtocolo->SetEnabled(situacao == "F");
  Protocolo1->Enabled = situacao == "F";

  // Narrower than Ativa: the contract and instalment fields open in situations A and D alone, so a
  // note in V has them locked.
  const bool contratoAberto = situacao == "A" || situacao == "D";
  for (TControl* c : {static_cast<TControl*>(edtContrato), static_cast<TControl*>(btnContrato),
                      static_cast<TControl*>(edtParcela), static_cast<TControl*>(btnParcela),
                      static_cast<TControl*>(edtDataVencimento)})
    c->SetEnabled(contratoAberto);

  // A taxation row whose ORIGEM is "A" can be neither modified nor deleted. For other rows only
  // the modify button is set here; delete keeps what Ativa gave it.
  if (!Vazio(Q_Outra_Tributacao)) {
    const bool manual = Q_Outra_Tributacao->FieldByName("ORIGEM")->AsString() != "A";
    b_modifica_tributacao->SetEnabled(manual);
    if (!manual) b_del_tributacao->SetEnabled(false);
  }

  // The supplier's XML gave the header of an imported note: only its IPI
  // stays to be typed while it is open, and its items are the XML's.
  const bool importada = ValorOuZero(n->FieldByName("IMPORTADA")->Value()) == 1;
  if (!importada) {
    if (contratoAberto) b_add_ordem->SetEnabled(true);
  } else {
    for (TWinControl* c :
         {static_cast<TWinControl*>(panel_propriedade),
          static_cast<TWinControl*>(PnConsultaChaveAcesso),
          static_cast<TWinControl*>(PnlControleTimbrado), static_cast<TWinControl*>(PnlDados),
          static_cast<TWinControl*>(tbsTransporte), static_cast<TWinControl*>(tbsContabil),
          static_cast<TWinControl*>(PnlPeso), static_cast<TWinControl*>(tbsEnergia),
          static_cast<TWinControl*>(PnRecepcao), static_cast<TWinControl*>(GrbComissao)})
      HabilitaControles(c, false);
    b_add_item->SetEnabled(false);
    if (situacao != "C" && situacao != "F" && situacao != "R") {
      DBEdit27->SetEnabled(true);
      DBEdit27->ReadOnly = false;
    }
    b_add_ordem->SetEnabled(false);
    // The handlers are dropped as well as the buttons disabled; the tests on the two order groups
    // below decide which are attached again.
    for (TSpeedButton* b : {b_add_ordem, b_exclui_ordem, btnAdicionaOc, btnExcluiOc})
      b->OnClick = nullptr;
    grbOrdCompAnimais->SetEnabled(true);
  }
  // The cattle order buttons follow their group, which an imported note has just had enabled, so
  // they remain usable there.
  btnAdicionaOc->SetEnabled(grbOrdCompAnimais->Enabled());
  btnExcluiOc->SetEnabled(grbOrdCompAnimais->Enabled());
  if (GroupOrdemCompra->Enabled()) {
    b_add_ordem->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
    b_exclui_ordem->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
  }
  if (grbOrdCompAnimais->Enabled()) {
    btnAdicionaOc->OnClick = [this](TObject* s) { btnAdicionaOcClick(s); };
    btnExcluiOc->OnClick = [this](TObject* s) { btnExcluiOcClick(s); };
  }
  // The financial rule is locked when the note has a bulletin that BoletimPedidoCartao reports;
  // AplicaRegraFinanceiraBoletins applies the same test after bulletins change.
  if (GRB_RegraFinanceira->Visible())
    cxDB_RegraFinanceira->SetEnabled(
        !BoletimPedidoCartao(ValorOuZero(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())));
}

}  // namespace vorta
