// Creating and showing the order detail: the company's parameters, the
// clerk's rights and the configuration decide which pages and controls the
// order shows, and the order's situation which of them may change.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

namespace vorta {

namespace {

// Read once, in step 13 of FormShow. A company with no row in PARAMETROS, or with a null there,
// counts as 0 and its Funrural discount column stays hidden.
const char* const kSqlDigitaFunrural = R"sql(
SELECT /*PRG# 3362*/ DIGITA_FUNRURAL_ORDEM_COMPRA
  FROM VORTA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Oracle keeps package variables per database session, so the flag acts on statements run over
// this same connection and stays at 1 until something sets it again or the session's package state
// ends.
const char* const kSqlGeraRegistros = R"sql(
Begin VORTA_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros := 1; End;
)sql";

}  // namespace

// The base class builds first because what follows uses its controls. F_OrdemCompraAdiantamento
// has to exist before the advances page is used: SpeedButton18Click calls it without testing the
// pointer, while Q_AdiantamentoBeforePost does test it.
void TF_OrdemCompraDetalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  F_OrdemCompraAdiantamento = make<TF_OrdemCompraAdiantamento>(this, "F_OrdemCompraAdiantamento");
  // Only an order being inserted takes the current user as its buyer. An order opened for change
  // or viewing keeps the buyer it was saved with.
  if (Panel5->Visible() && DS_OrdemCompra && DS_OrdemCompra->DataSet() &&
      DS_OrdemCompra->DataSet()->State() == dsInsert) {
    TDataSet* ordem = DS_OrdemCompra->DataSet();
    // Two chained lookups: the login gives the employee code, then that code gives the name. The
    // code and the name shown therefore belong to the same employee.
    Variant funcionario = BuscaValorCampo("VORTA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO", "USERNAME",
                                          Variant(UsuarioAtual()));
    ordem->FieldByName("Código Funcionário")->SetValue(funcionario);
    ordem->FieldByName("Comprador Ordem Compra")
        ->SetValue(
            BuscaValorCampo("VORTA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", funcionario));
  }
  // Owned by the screen, so released with it.
  F_OrdemCompraDetalhePrioridadeMonitoramento = make<TF_OrdemCompraDetalhePrioridadeMonitoramento>(
      this, "F_OrdemCompraDetalhePrioridadeMonitoramento");
}

// The numbered steps depend on each other. Q_Parametros (step 2) and Q_Parametro_Compra (step 4)
// must be open before the later steps that read their flags, and Q_LoteAbate (step 10) before the
// settlement check of step 12. Pages are chosen near the end because earlier steps still hide some
// of them or rely on the active one.
void TF_OrdemCompraDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_OrdemCompra* lista = Lista();
  TQuery* ordem = MainTable;
  TQuery* compra = lista->Q_Parametro_Compra;
  auto campo = [ordem](const char* nome) { return ordem->FieldByName(nome); };
  const Variant empresa = campo("Empresa")->AsVariant();

  // 1
  quantidade_inicial = 0;
  vLiberandoFaturamento = false;
  RuzaviDBRadioGroup1Click(RuzaviDBRadioGroup1);
  v_aliquota_funrural = 0;
  v_id_modifica_oc = ValorOuZero(campo("ID_MODIFICA_OC")->Value());
  // A new order has no stored slaughter date, so this stays null whatever the field already holds.
  // For an existing order it keeps the date as it was on opening.
  diaAbateLido = ordem->State() == dsInsert ? Variant() : campo("Data Abate")->Value();

  // 2
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Parametros->Open();
  vAssessorAnterior = static_cast<int>(ValorOuZero(campo("Código Assessor")->Value()));
  AtualizaComissaoItens();

  // 3
  const bool validade = NumeroCampo(ordem, "UTILIZA_VALIDADE_OC") == 1;
  lblValidadeOc->SetVisible(validade);
  DBTextValidade->SetVisible(validade);
  pnlOrdemRecebimento->SetVisible(ValorOuZero(ValorConfiguracao("UTILIZA_ORDEM_RECEBIMENTO")) == 1);
  AtualizaVinculoRecebimento(false);
  gera_faturamento_ordem_compra =
      static_cast<int>(ValorOuZero(ValorConfiguracao("gera_faturamento_ordem_compra")));
  DBCheckBox4->SetVisible(false);

  // 4 (the price rows' negotiated values and releases are read as each row
  // is saved.)
  compra->Close();
  compra->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  compra->Open();
  // The two live weight pages exclude each other. With both flags at 1 only TabPesoVivoLote shows;
  // with 1 and 0 only TabPesoVivo; with VISUALIZA_NEGOCIACAO_PESO_VIVO at 0 neither does, whatever
  // the second flag says.
  const bool pesoVivo = NumeroCampo(compra, "VISUALIZA_NEGOCIACAO_PESO_VIVO") == 1;
  const bool porLote = NumeroCampo(compra, "NEGOCIACAO_PESO_VIVO_LOTE") == 1;
  TabPesoVivo->TabVisible = pesoVivo && !porLote;
  TabPesoVivoLote->TabVisible = pesoVivo && porLote;

  // 5
  Q_Funcionario->Close();
  Q_Funcionario->ParamByName("USERNAME").SetAsString(UsuarioAtual());
  Q_Funcionario->Open();
  DBCheckBox1->SetVisible(NumeroCampo(compra, "VISUALIZA_COMPRA_TRANSFERENCIA") == 1);

  // 6
  if (lista->form == "O") MostraAbaLotesPorPermissao();

  // 7
  Q_Tipo_Entidade->Close();
  Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsFloat(6);
  Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_POPRIETARIO").SetAsFloat(5);
  Q_Tipo_Entidade->Open();
  Q_Forma_Pagamento->Close();
  Q_Forma_Pagamento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_Forma_Pagamento->Open();
  AtivaQuery();
  for (TQuery* especies : {Q_EspecieGado, Q_EspecieGadoPauta}) {
    especies->Close();
    especies->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    especies->Open();
  }
  {
    // The shortcut text comes from the company's parameters. Blanks are trimmed first, so a
    // missing row, a null or a text of spaces leaves the menu item without a shortcut.
    const std::string funcao = TiraEspacos(
        Q_Parametros->IsEmpty() ? std::string() : Q_Parametros->FieldByName("FUNCAO")->AsString());
    Visualizar1->ShortCut = funcao.empty() ? scNone : TextToShortCut(funcao);
  }
  Q_ContratoVenda->Close();
  Q_ContratoVenda->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_ContratoVenda->Open();

  // 8
  DBCheckBox4->Caption = NumeroCampo(Q_Parametros, "UTILIZA_ALIQUOTA_DESCONTO") == 1
                             ? "Funrural Livre"
                             : "Desconto Livre";
  DBCheckDesconsideraDespesaAcessoria->SetVisible(
      NumeroCampo(Q_Parametros, "IMPRIME_DESPESAS_ACESSORIAS_OC") != 0);

  // 9
  if (lista->form == "O") {
    AtivaBotoes(ordem);
  } else if (lista->form == "F") {
    // Opened from the list in form F, the detail hides the advances and receipts pages, locks
    // these header controls and makes DBGrid14 read only. TabSheet12 becomes the active page,
    // which step 21 relies on.
    TabSheet5->TabVisible = false;
    TabSheet9->TabVisible = false;
    PageControl2->SetActivePage(TabSheet12);
    for (TControl* c : std::initializer_list<TControl*>{
             SpeedButton6, SpeedButton13, SpeedButton15, SpeedButton16, DBCheckBox5, DBDateEmbarque,
             DBDateAbate, DBCheckBox2, cxDBRadioGroupNegociacao})
      c->SetEnabled(false);
    DBGrid14->ReadOnly = true;
  }

  // 10
  Q_LoteAbate->Close();
  // Showing the screen again finds the query still prepared and skips this. It is opened here,
  // ahead of step 12, because that step reads the focused batch's id from it.
  if (!Q_LoteAbate->Prepared()) Q_LoteAbate->Prepare();
  Q_LoteAbate->ParamByName("ID_ORDEM_COMPRA").SetValue(NumeroOrdem());
  Q_LoteAbate->Open();
  if (ordem->Editing()) {
    const std::pair<const char*, const char*> descricoes[] = {{"PE", "Pendente"},
                                                              {"FE", "Fechado"},
                                                              {"CA", "Cancelado"},
                                                              {"AC", "Calculado"},
                                                              {"AP", "Aprovado"}};
    const std::string situacao = campo("Situação")->AsString();
    // A code outside the table, such as the RE that Ativa_Adiantamento tests for, matches nothing
    // and leaves the description as it was loaded.
    for (const auto& [codigo, texto] : descricoes)
      if (situacao == codigo) ExibeNoCampo("Descrição Situação", texto);
  }

  // 11: while the screen is open, the batch prices' package makes their rows.
  ExecutaSQL(kSqlGeraRegistros);

  // 12
  if (gera_faturamento_ordem_compra != 0) {
    // With billing generation configured, AtivaBotoes alone sets the buttons and the settlement
    // lock below is not tried. The lock applies only when the setting is 0 and the order is in
    // edit state, so never to a new order.
    AtivaBotoes(ordem);
  } else if (ordem->State() == dsEdit) {
    if (lista->VerificaExisteEscalaAbate()) {
      for (TControl* c :
           std::initializer_list<TControl*>{DBEdit2, DBEdit3, SpeedButton9, SpeedButton10,
                                            DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
        c->SetEnabled(false);
    }
    Q_Consulta_Acerto->Close();
    // The check asks about the focused batch, the one Q_LoteAbate stands on after step 10. An
    // order without batches sends null.
    Q_Consulta_Acerto->ParamByName("ID_LOTE_ABATE")
        .SetValue(Q_LoteAbate->IsEmpty() ? Variant()
                                         : Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant());
    Q_Consulta_Acerto->Open();
    if (!Q_Consulta_Acerto->IsEmpty()) {
      // A settled batch: the order is only looked at.
      HabilitaControles(this, false);
      // Has to follow HabilitaControles, or the clerk would have no enabled button to leave the
      // screen with.
      B_Sair->SetEnabled(true);
      // Menu items are not controls, so they are turned off one by one. Otherwise their shortcuts
      // would still start a change on the settled order.
      Adiciona1->Enabled = false;
      Modifica1->Enabled = false;
      Exclui1->Enabled = false;
      for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled = false;
      for (TControl* c : std::initializer_list<TControl*>{DBCheckBox2, cxDBRadioGroupNegociacao,
                                                          DBCheckBox4, SpeedButton3})
        c->SetEnabled(false);
      DBGrid14->ReadOnly = true;
    }
  }

  // 13
  auto funrural = AbreQuery(kSqlDigitaFunrural, {{"CODIGO_EMPRESA", empresa}});
  digita_funrural_ordem_compra =
      funrural->IsEmpty() ? 0
                          : static_cast<int>(ValorOuZero(
                                funrural->FieldByName("DIGITA_FUNRURAL_ORDEM_COMPRA")->Value()));
  ColunaPreco("VALOR_DESCONTO_FUNRURAL")->Visible = digita_funrural_ordem_compra != 0;
  forma_pagamento = true;

  // 14
  TravaAprovacao(true);

  // 15
  const bool bonus = NumeroCampo(compra, "PROGRAMA_BONUS") == 1;
  DBCheckBox5->SetVisible(bonus);
  cxGrid2DBTableView1->GetColumnByFieldName("HABILITADO_UE")->Visible = bonus;
  Panel3->SetVisible(bonus);
  // The species column gives up 100 units of width (154 down to 54) when HABILITADO_UE shows
  // beside it, and takes them back when that column is hidden.
  cxGrid2DBTableView1->GetColumnByFieldName("ESPECIE")->Width = bonus ? 54 : 154;
  Label75->Caption = bonus ? "Valor Bruto" : "Valor Total";
  // The second total appears for the bonus programme or when IMPRIME_INSS is 1. Without the bonus
  // but with INSS it therefore stands next to a first total still captioned "Valor Total".
  const bool liquido = bonus || NumeroCampo(Q_Parametros, "IMPRIME_INSS") == 1;
  Label26->SetVisible(liquido);
  DBText19->SetVisible(liquido);

  // 16
  MostraLinhaFunrural();

  // 17
  LbCar->SetVisible(true);
  DBCar->SetVisible(true);
  Panel5->SetVisible(NumeroCampo(compra, "INFORMAR_COMPRADOR_OC") == 1);
  // Focusing a disabled or hidden control raises an error, hence the tests. They come after step
  // 12 may have locked the fields and after Panel5 is shown or hidden; if neither edit can take
  // it, the focus stays where it is.
  if (DBEdit7->CanFocus())
    DBEdit7->SetFocus();
  else if (DBEdit1->CanFocus())
    DBEdit1->SetFocus();

  // 18
  VerificaPecuaristaNaAbertura();

  // 19
  AtivaTabelaDesconto();
  pageControlItens->SetActivePage(tabItens);

  // 20
  HabilitaDespesaAcessoria(NumeroOrdem());
  digita_comissao = ComissaoPorValor(campo("ID_ENTIDADE_ACESSOR")->Value());

  // 21
  AtivaContasBancarias();
  // The handler is called directly while TabSheet12 is still active from step 9, so its batch
  // branch runs and reloads the batches, first saving an unsettled order that is in edit. After
  // step 23, which selects TabSheet2, the same call would take the AtivaQuery branch instead.
  if (lista->form == "F") PageControl2Change(PageControl2);

  // 22
  Q_PropriedadeRural->Close();
  Q_PropriedadeRural->ParamByName("ID_PROPRIEDADE_RURAL")
      .SetValue(campo("ID_PROPRIEDADE_RURAL")->Value());
  Q_PropriedadeRural->Open();
  VerificaCartaoAssinatura();
  // The slaughter responsible of a slaughter for another owner shows.
  PNL_ResponsavelAbate->SetVisible(campo("TIPO_ABATE")->AsString() == "T");
  ConfiguraMonitoramento();
  tabApiIntegracao->TabVisible = NumeroCampo(lista->Q_Empresa, "UTILIZA_INTEG_API_CORVELLA") == 1;

  // 23
  PageControl2->SetActivePage(TabSheet2);
  gbNegociacaoMercadoFuturo->SetVisible(NumeroCampo(compra, "ACEITE_NEGOCIACAO_FUTURA") == 1);
  if (NumeroCampo(ordem, "NEGOCIACAO_MERCADO_FUTURO") == 1) {
    HabilitaNegociacaoMercadoFuturo(true);
  } else {
    txtDescricaoSituacaoMercadoFuturo->SetVisible(false);
    edtJustificativaMercadoFuturo->SetVisible(false);
  }
  AtualizaBotoesMonitoramento();

  // 24
  cxGrid2->SetEnabled(true);
  // Comes after step 12, so the price grid is enabled even on an order that step has locked.
  DBCheckRastreado->ReadOnly = true;
  HabilitaTipoAbate();
  PageControl1->SetActivePage(TabGeral);
  // The live weight price page shows only for an order whose "Peso Morto" is 0. The dead weight
  // page is the one selected either way, so the active page is never the hidden one.
  TabSheetPesoVivo->TabVisible = NumeroCampo(ordem, "Peso Morto") == 0;
  PageControlPrecosLote->SetActivePage(TabSheetPesoMorto);

  // 25
  if (TabPesoVivoLote->TabVisible) {
    // Loads the page's data at opening. PageControl1Change reads it again whenever the clerk moves
    // to that page.
    Q_LoteAbateNegociacao->Close();
    Q_LoteAbateNegociacao->ParamByName("ID_ORDEM_COMPRA").SetValue(NumeroOrdem());
    Q_LoteAbateNegociacao->Open();
  }
  const bool guias = NumeroCampo(compra, "INFORMAR_GUIA_RECOLHIMENTO") == 1;
  TbS_GuiaRecolhimentoICMS->TabVisible = guias;
  // For a company that does not enter these guides the query is left as it was, so code that uses
  // it should depend on the same parameter.
  if (guias) {
    Qr_OrdemComprasGuia->Close();
    Qr_OrdemComprasGuia->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    Qr_OrdemComprasGuia->Open();
  }
}

}  // namespace vorta
