// What the clerk may touch as the note moves through its situations, as
// items and titles appear and as the note turns out to be imported; and
// what each tab loads, or generates through the database, when entered.
// Every routine recomputes the enablement from the note record and the
// screen's fields: the screen keeps no state of its own here.
#include <initializer_list>
#include <utility>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlBoletimPagoCartao = R"sql(
select 1 bo_pedido_venda_cartao
  from vorta_ven.boletim_ocorrencia_dev b, vorta_ven.pedido p, vorta_fin.especie_cobranca ec
 where b.sequencial_pedido = p.sequencial_pedido
   and p.id_especie_cobranca = ec.id_especie_cobranca
   and ec.tipo = 'CT'
   and b.sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

constexpr const char* kSqlTributacaoDaNota = R"sql(
SELECT COUNT(*) QTD FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

constexpr const char* kSqlGeraTributacao = R"sql(
BEGIN vorta_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota); COMMIT; END;
)sql";

constexpr const char* kSqlNaturezasDaNota = R"sql(
SELECT /*PRG #1754*/ DISTINCT codigo_natureza_operacao
  FROM VORTA_MAT.tributacao_entrada
 WHERE (sequencial_nota_entrada = :nota)
)sql";

constexpr const char* kSqlGeraItens = R"sql(
BEGIN vorta_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota); COMMIT; END;
)sql";

constexpr const char* kSqlGeraCustoFrete = R"sql(
BEGIN vorta_mat.pkg_nota_entrada_custo.Gera_Custo_Nota_Frete(:sequencial_nota); COMMIT; END;
)sql";

void Ativa(TControl* c, bool ativo) { c->SetEnabled(ativo); }
void Ativa(TMenuItem* m, bool ativo) { m->Enabled = ativo; }

// A note the reception made keeps its items, purchase orders and
// instalments as received. The lock is the last word of every refresh of
// the screen: the groups the situation enables would otherwise give the
// item and order buttons back. The instalment buttons hold it on every
// change of theirs (AtivaVencimento); each is passed through it here once
// more, so that what an earlier note left them is judged by this one.
void TravaNotaDaRecepcao(TF_Nota_Entrada_Detalhe_Novo& d) {
  for (auto [botao, item] : std::initializer_list<std::pair<TSpeedButton*, TMenuItem*>>{
           {d.b_add_vencimento, d.AdicionaVencimento1},
           {d.b_modifica_vencimento, d.ModificaVencimento1},
           {d.b_exclui_vencimento, d.ExcluiVencimento1}})
    d.AtivaVencimento(botao, item, botao->Enabled());
  if (Texto(d.Nota(), "ORIGEM") != "R") return;
  d.GroupBox1->SetEnabled(false);
  d.b_add_item->SetEnabled(false);
  d.b_exclui_item->SetEnabled(false);
}

// The form's menu offers what its buttons offer: an entry beside a
// disabled button would take the pick, or its key, and do nothing.
void MenuSegueBotoes(TF_Nota_Entrada_Detalhe_Novo& d) {
  for (auto [entrada, botao] :
       std::initializer_list<std::pair<TMenuItem*, TControl*>>{{d.Novo1, d.B_Novo},
                                                               {d.Grava1, d.B_Grava},
                                                               {d.Sair1, d.B_Sair},
                                                               {d.FecharNota1, d.b_conferir_nota},
                                                               {d.BaixarDivergncias1, d.b_baixar},
                                                               {d.ReabrirDivergncias1, d.b_reabrir},
                                                               {d.Protocolo1, d.btnProtocolo}})
    entrada->Enabled = botao->EnabledChain();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
  TQuery* n = Nota();
  const std::string situacao = Texto(n, "SITUACAO");
  // 1.
  if (status || situacao == "O") {
    b_conferir_nota->Caption = "&Fechar Nota";
    FecharNota1->Caption = "Fechar Nota";
  } else {
    b_conferir_nota->Caption = "&Reabrir Nota";
    FecharNota1->Caption = "Reabrir Nota";
  }
  // 2. The value block is the header's, drawn under the pages.
  for (TWinControl* grupo : std::initializer_list<TWinControl*>{
           Panel1, pnValores, Panel7, GroupBox2, grd_ItensEntrada, Panel8, grd_Tributacao, Panel13,
           grd_OutrosImpostos, Panel12, grd_FreteNota, panelFrete, pnDistribuicaoFinanceiraTopo,
           Panel16, grd_DistribuicaoCusto, grd_Titulo_Pagar})
    HabilitaControles(grupo, status);
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           grd_ItensEntrada, grd_Tributacao, grd_OutrosImpostos, grd_FreteNota,
           grd_DistribuicaoCusto, grd_Titulo_Pagar, cbCampoPesq, Edit1})
    c->SetEnabled(status);
  b_del_tributacao->SetEnabled(status);
  if (status && vencimentosTravados_) LiberaVencimentos();
  // 3.
  if (status && v_credito_icms_ativo_permanente == 1) {
    AtivaVencimento(b_add_vencimento, AdicionaVencimento1, false);
    AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, false);
    AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, false);
  }
  // 4.
  for (TTabSheet* t : {TabSheetConferencia, TabSheetEquipamento, TabInvoice}) t->SetEnabled(status);
  HabilitaControles(Panel26, status);
  // 5.
  if (situacao != "F")
    tsDocumentosRelacionados->SetEnabled(
        BuscaValorCampo("vorta_mat.Categoria_Nota_Entrada", "PERMITIR_DIGITACAO_MANUAL",
                        "Sequencial_Categoria_Entrada",
                        n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
            .AsString() == "1");
  // 6.
  HabilitaControles(pnTopoEsquerdo, status);
  HabilitaControles(Panel22, status);
  // 7. A closed note's rows can still be opened for viewing, but no
  // instalment is added to it or taken from it: the payables and the
  // advances tied to a booked note stay as they were booked.
  if (!status) {
    b_modifica_item->SetEnabled(true);
    b_ModificaCusto->SetEnabled(true);
    AtivaVencimento(b_modifica_vencimento, ModificaVencimento1,
                    v_credito_icms_ativo_permanente == 0);
    AtivaVencimento(b_add_vencimento, AdicionaVencimento1, false);
    AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, false);
    vencimentosTravados_ = true;
  }
  // 8.
  b_baixar->SetEnabled(situacao == "V");
  b_reabrir->SetEnabled(false);
  Ativa(BaixarDivergncias1, situacao == "V");
  Ativa(ReabrirDivergncias1, false);
  Ativa(btnProtocolo, situacao == "F");
  Ativa(Protocolo1, situacao == "F");
  // 9.
  const bool contratoEditavel = situacao == "A" || situacao == "D";
  for (TControl* c : std::initializer_list<TControl*>{edtContrato, edtParcela, edtDataVencimento,
                                                      btnContrato, btnParcela})
    c->SetEnabled(contratoEditavel);
  // 10.
  if (!Vazio(Q_Outra_Tributacao) && Q_Outra_Tributacao->FindField("ORIGEM")) {
    const bool manual = Q_Outra_Tributacao->FieldByName("ORIGEM")->AsString() != "A";
    b_modifica_tributacao->SetEnabled(manual);
    b_del_tributacao->SetEnabled(manual && b_del_tributacao->Enabled());
  }
  // 11.
  const bool importada =
      ValorOuZero(n->FieldByName("IMPORTADA")->Value()) == 1 && n->State() != dsInsert;
  if (!importada) {
    if (contratoEditavel) b_add_ordem->SetEnabled(true);
    // The screen serves every note of the list: what an imported note
    // locked is free again on the next note, as on a note opened first.
    // The weights belong to the value block and follow the situation; the
    // other panels of that lock follow their own rules (transport by
    // model).
    HabilitaControles(pnlPeso, status);
    for (TWinControl* painel : std::initializer_list<TWinControl*>{pnlContabil, pnlEnergia})
      HabilitaControles(painel, true);
  } else {
    for (TWinControl* painel : std::initializer_list<TWinControl*>{
             panel_propriedade, PnConsultaChaveAcesso, PnlTransporte, pnlContabil, pnlPeso,
             pnlEnergia, PnRecepcao, PnlContaCorrente, pnlVolumes})
      HabilitaControles(painel, false);
    b_add_item->SetEnabled(false);
    const char primeira = situacao.empty() ? ' ' : situacao[0];
    if (primeira != 'C' && primeira != 'F' && primeira != 'O' && primeira != 'R') {
      DBEdit_ValorIPI->SetEnabled(true);
      DBEdit_ValorIPI->ReadOnly = false;
    }
    b_add_ordem->SetEnabled(false);
    for (TSpeedButton* b : {b_add_ordem, b_exclui_ordem, btnAdicionaOc, btnExcluiOc})
      b->OnClick = nullptr;
    groupOrdemCompraAnimais->SetEnabled(true);
  }
  // 12.
  btnAdicionaOc->SetEnabled(groupOrdemCompraAnimais->Enabled());
  btnExcluiOc->SetEnabled(groupOrdemCompraAnimais->Enabled());
  // 13.
  if (GroupBox1->Enabled()) {
    b_add_ordem->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
    b_exclui_ordem->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
  }
  if (groupOrdemCompraAnimais->Enabled()) {
    btnAdicionaOc->OnClick = [this](TObject* s) { btnAdicionaOcClick(s); };
    btnExcluiOc->OnClick = [this](TObject* s) { btnExcluiOcClick(s); };
  }
  // 14.
  if (GRB_RegraFinanceira->Visible())
    cxDB_RegraFinanceira->SetEnabled(
        !boletimPagoCartao(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()));
  TravaNotaDaRecepcao(*this);
  MenuSegueBotoes(*this);
  MantemSomenteLeitura();
}

void TF_Nota_Entrada_Detalhe_Novo::LiberaVencimentos() {
  vencimentosTravados_ = false;
  // As the category leaves them, then the distribution of the cost
  // system, the current title and the category's title rules.
  const bool liberado = v_credito_icms_ativo_permanente == 0;
  AtivaVencimento(b_add_vencimento, AdicionaVencimento1, liberado);
  AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, liberado);
  AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, liberado);
  if (Q_Total_Custo->Active()) Q_Total_CustoAfterOpen(*Q_Total_Custo);
  if (Q_Titulo_Pagar->Active()) Q_Titulo_PagarAfterScroll(*Q_Titulo_Pagar);
  controlaBotoesTitulosPagar();
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaTela(bool habilita) {
  // The close button and the protocol keep to the situation even where the
  // screen is given back: a cancelled or denied note is never reopened as
  // an open one, and only a closed note has a protocol to print.
  const std::string situacao = Texto(Nota(), "SITUACAO");
  pnTopoEsquerdo->SetEnabled(habilita);
  B_Grava->SetEnabled(habilita);
  b_conferir_nota->SetEnabled(habilita && situacao != "C" && situacao != "R");
  btnProtocolo->SetEnabled(habilita && situacao == "F");
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (auto* aba = dynamic_cast<TTabSheet*>(c)) {
      if (aba != TabSheetConferencia && aba != tbsDivergenciaCompra && aba != TabSheetItens)
        aba->SetEnabled(habilita);
    } else if (auto* grupo = dynamic_cast<TGroupBox*>(c)) {
      grupo->SetEnabled(habilita);
    }
  }
  b_EnviarAnalise->SetEnabled(true);
  TravaNotaDaRecepcao(*this);
  MenuSegueBotoes(*this);
  MantemSomenteLeitura();
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!Q_Item_Entrada->Active()) Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  if (!Q_Titulo_Pagar->Active()) Reabre(Q_Titulo_Pagar, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  const bool travar = !Vazio(Q_Item_Entrada) || !Vazio(Q_Titulo_Pagar);
  for (TControl* c : std::initializer_list<TControl*>{DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa,
                                                      DBEdit31, DBEdit_Especie, DBEdit3})
    c->SetEnabled(!travar);
  if (travar || DBEdit28->Enabled()) DBEdit4->SetEnabled(!travar);
  DBDateEdit1->SetEnabled(!travar);
  DBDateEdit1->ReadOnly = travar;
  dbDataEmissao->SetEnabled(!travar);
  dbDataEmissao->ReadOnly = travar;
}

void TF_Nota_Entrada_Detalhe_Novo::exibePlaca(bool exibe) {
  lbPlaca->SetVisible(exibe);
  DBEdit_Placa->SetVisible(exibe);
  DBEdit_UFPlaca->SetVisible(exibe);
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
  pnlPageControl2->SetVisible(tbsTransporte->TabVisible || tbsContabil->TabVisible ||
                              tbsEnergia->TabVisible);
  // A page whose tab the model or the category hid is not the one shown.
  TTabSheet* ativa = PageControl2->ActivePage();
  if (ativa && ativa->TabVisible) return;
  for (TTabSheet* aba : {tbsTransporte, tbsContabil, tbsEnergia})
    if (aba->TabVisible) {
      PageControl2->SetActivePage(aba);
      return;
    }
}

bool TF_Nota_Entrada_Detalhe_Novo::boletimPagoCartao(const Variant& sequencial_nota_entrada) {
  return !AbreQuery(kSqlBoletimPagoCartao, {{"sequencial_nota_entrada", sequencial_nota_entrada}})
              ->IsEmpty();
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TObject*) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const std::string situacao = Texto(n, "SITUACAO");
  TTabSheet* aba = PageControl1->ActivePage();
  // A view without the update right stores nothing: neither the header
  // nor what a tab would generate for the note.
  auto bloco = [&](const char* sql) {
    if (!ModoSomenteLeitura()) ExecutaSQL(sql, {{"sequencial_nota", nota}});
  };
  auto salvaNota = [&] {
    if (situacao == "F" || ModoSomenteLeitura()) return;
    EditaNota(n);
    Grava();
    EditaNota(n);
  };
  // 1.
  Reabre(Q_VerificaNotasReferenciadas, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // 2.
  if (aba == TabSheetImpostos && grpICMS->Visible()) {
    if (ValorOuZero(
            AbreQuery(kSqlTributacaoDaNota, {{"NOTA", nota}})->FieldByName("QTD")->Value()) == 0)
      bloco(kSqlGeraTributacao);
    auto naturezas = AbreQuery(kSqlNaturezasDaNota, {{"nota", nota}});
    Edit1->Items.Clear();
    for (naturezas->First(); !naturezas->Eof(); naturezas->Next())
      Edit1->Items.Add(naturezas->Fields(0)->AsString());
    Edit1->SetText(naturezas->IsEmpty() ? std::string() : Edit1->Items.Get(0));
    if (Trim(Edit1->Text()).empty()) Label32->Caption.clear();
    AtualizaGridTributacao();
  }
  // 3.
  if (aba == TabSheetItens) {
    Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    if (Vazio(Q_Item_Entrada) && GERAR_ITEM_ENTRADA == 1) {
      salvaNota();
      bloco(kSqlGeraItens);
      Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    }
    cbCampoPesq->SetItemIndex(0);
    edtPesq->Clear();
    if (edtPesq->CanFocus()) edtPesq->SetFocus();
    if (TcxGridDBColumn* c = view_ItensEntrada->GetColumnByFieldName("NOTA_REMESSA"))
      c->Visible = vRealizaApontamentoRetornoNotaRemessa == 1;
  }
  // 4.
  if (TcxGridDBColumn* c = view_Conferencia->GetColumnByFieldName("DESCRICAO_MATERIAL"))
    c->Width = v_larguracoluna;
  habilitaDesabilitaCampos();
  // 5.
  ConfiguraBandasRecepcao(solicita_boletim_ocorrencia == 1 && aba == TabSheetConferencia);
  // 6.
  if (aba == TabSheetConferencia) {
    TabSheetConferenciaShow(TabSheetConferencia);
    Reabre(Q_Compra, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    Reabre(Q_DivergenciaRecepcaoFisica, {{"p_sequencial_nota_entrada", nota}});
    Reabre(Q_DivergenciaRecepcaoFisicaDet, {{"p_sequencial_nota", nota}});
    grd_RecepcaoFisica->SetLevelVisible(view_RecepcaoFisicaDet, existemItensCompostos());
  }
  // 7.
  if (aba == TabSheetEquipamento) Reabre(Q_HistoricoEquip, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // 8.
  if (aba == TabSheetCusto) {
    salvaNota();
    const Variant dataCusto = configuracao_.Valor("Data_Sistema_Custo_NE");
    const bool custo = !dataCusto.IsNull() && !n->FieldByName("DATA_ENTRADA")->IsNull() &&
                       dataCusto.AsDateTime() <= n->FieldByName("DATA_ENTRADA")->AsDateTime();
    GrCusto->SetVisible(custo);
    if (custo) bloco(kSqlGeraCustoFrete);
    Reabre(Q_DistribuicaoCusto, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    Reabre(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  }
  // 9.
  if (!Vazio(Q_Grid_Tributacao) && Q_Grid_Tributacao->FindField("ORIGEM")) {
    const bool manual = Q_Grid_Tributacao->FieldByName("ORIGEM")->AsString() != "A";
    b_exclui_tributacao->SetEnabled(manual);
  }
  // 10.
  if (auxT == 0) {
    const bool comTitulo = !Vazio(Q_Titulo_Pagar);
    DBDateEdit1->SetEnabled(!comTitulo);
    DBDateEdit1->ReadOnly = comTitulo;
  }
  // 11.
  if (aba == TabSheetImpostos) {
    const Variant pais = PaisDaEmpresa(n->FieldByName("CODIGO_EMPRESA")->Value());
    Reabre(Q_Outra_Tributacao, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                {"CODIGO_PAIS", pais},
                                {"FRETE", n->FieldByName("EH_FRETE")->Value()}});
  }
  // 12.
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R" && situacao != "O");
  Panel13->Hide();
  // 13.
  if (aba == TabSheetCusto) {
    Reabre(Q_Titulo_Pagar, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    controlaBotoesTitulosPagar();
  }
  // 14.
  if (aba == tsDocumentosRelacionados) {
    if (!Q_Parametros->Active())
      Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
    // With rows the type and the apportionment mode stay as they are: the
    // type rule alone would offer "Rateio Manual" again.
    if (!Vazio(q_DocumentosRelacionados))
      TravaTipoDocumentosRelacionados(Texto(n, "TIPO_DOCUMENTOS_RELACIONADOS"), *n, *dbcomboTipo,
                                      *checkRateioManual, *view_DocRelacionados, Q_Parametros);
    else
      dbcomboTipoCloseUp(dbcomboTipo);
    AplicaDatasDocumentosRelacionados(*n, *view_DocRelacionados);
  }
  // 15.
  if (aba == tabAnexos && situacao != "F" && situacao != "C" && situacao != "R" &&
      situacao != "O") {
    const bool daNota = !Vazio(Q_NotaEntradaAnexos) && Texto(Q_NotaEntradaAnexos, "TIPO") == "N";
    B_ModificaAnexos->SetEnabled(daNota);
    B_ExcluiAnexos->SetEnabled(daNota);
  }
  // 16.
  verificaWorkflow();
  MantemSomenteLeitura();
}

void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp(TObject*) {
  const Variant escolhido = dbcomboTipo->KeyValue();
  AplicaTipoDocumentosRelacionados(
      escolhido.IsNull() ? Texto(Nota(), "TIPO_DOCUMENTOS_RELACIONADOS") : escolhido.AsString(),
      *Nota(), *checkRateioManual, *view_DocRelacionados, Q_Parametros);
  // Another type switches manual apportionment off, and its column with it.
  MostraColunaRateio(*view_DocRelacionados,
                     ValorOuZero(Nota()->FieldByName("RATEIO_MANUAL")->Value()) == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick(TObject*) {
  MostraColunaRateio(*view_DocRelacionados, checkRateioManual->Checked());
}

}  // namespace vorta
