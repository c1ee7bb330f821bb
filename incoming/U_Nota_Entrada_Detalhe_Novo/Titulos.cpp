// The payable titles of the note (the financial tab's title group): the
// list of the note's titles, the buttons' state, the checks that come before
// a title is proposed, the carrier's freight instalments generated at once,
// and the removal of titles. Proposing a title by hand, changing one and
// deleting one of the payables' own origins go through the payables screens
// (TAberturaTituloPagar), opened hidden for that one action.
#include <string>

#include "finance/payables/AberturaTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "incoming/FechamentoCompraNotaEntrada.h"
#include "incoming/RegrasTitulosNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/VencimentoPropostoNotaEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlExcluiTitulo = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlExcluiVencimentoFornecedor = R"sql(
DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

double ValorTitulos(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

// The lock of a booked note holds even where a button was left enabled:
// neither a new instalment nor an advance's tie is written for it, nor
// one taken away, as its save would refuse a change to the note.
void RecusaTituloNotaTravada(TDataSet& n) {
  const std::string situacao = Texto(&n, "SITUACAO");
  if (!SituacaoTravada(situacao)) return;
  const char* descricao = situacao == "F"   ? "fechada"
                          : situacao == "C" ? "cancelada"
                          : situacao == "R" ? "denegada"
                                            : "aguardando análise";
  Recusa("Operação não permitida! A Nota de Entrada " + Texto(&n, "NOTA_ENTRADA") + " está " +
             descricao + ", portanto não pode ser alterada.",
         mtError);
}

// The instalments of a note the reception made stay as they were received,
// whatever button, menu entry or key reached the handler.
void RecusaVencimentoDaRecepcao(TDataSet& n) {
  if (Texto(&n, "ORIGEM") != "R") return;
  Recusa("Operação não permitida! Os vencimentos da Nota de Entrada " + Texto(&n, "NOTA_ENTRADA") +
             " não podem ser alterados.",
         mtError);
}

}  // namespace

bool TF_Nota_Entrada_Detalhe_Novo::VencimentoPermitido(const TSpeedButton* Botao) {
  TQuery* n = Nota();
  if (!n || !n->Active()) return true;
  if (Texto(n, "ORIGEM") == "R") return false;
  return Botao == b_modifica_vencimento || !SituacaoTravada(Texto(n, "SITUACAO"));
}

void TF_Nota_Entrada_Detalhe_Novo::AtivaVencimento(TSpeedButton* Botao, TMenuItem* Item,
                                                   bool Ativo) {
  const bool ativo = Ativo && VencimentoPermitido(Botao);
  Botao->SetEnabled(ativo);
  if (Item) Item->Enabled = ativo;
}

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaTitulos() {
  Q_Titulo_Pagar->SQL.SetText(kSqlTitulosNotaEntrada);
  Upd_Titulo_Pagar->DeleteSQL.SetText(kSqlExcluiTitulo);
  Q_VerificaTransportadora->SQL.SetText(kSqlVerificaTransportadoraNotaEntrada);
  Q_TaxaDescontoContratual->SQL.SetText(kSqlTaxaDescontoContratualNotaEntrada);
  Q_Titulo_Pagar->AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS",
                              "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = ",0.00";
  };
  Q_Titulo_Pagar->AfterScroll = [this](TDataSet& d) {
    Q_Titulo_PagarAfterScroll(d);
    MantemSomenteLeitura();
  };

  view_Titulo_Pagar->DataController.SetDataSource(DS_Titulo_Pagar);
  Coluna(view_Titulo_Pagar, "DATA_VENCIMENTO", "Vencimento");
  Coluna(view_Titulo_Pagar, "NUMERO_TITULO", "Título");
  Coluna(view_Titulo_Pagar, "CIFRA", "Moeda");
  Coluna(view_Titulo_Pagar, "MORA_DIARIA", "Mora Diária");
  Coluna(view_Titulo_Pagar, "MULTA", "Multa");
  Coluna(view_Titulo_Pagar, "VALOR_TITULO", "Valor");
  // The instalments' sum, to be checked against the note's total.
  view_Titulo_Pagar->OptionsView.Footer = true;
  view_Titulo_Pagar->DataController.FooterSummaryItems.push_back({"VALOR_TITULO", skSum, ",0.00"});
  // The double click presses "Modifica", as the grid's menu does (built
  // with the tab), and so only while it may be pressed.
  view_Titulo_Pagar->OnDblClick = [this](TObject*) { PressionaBotao(b_modifica_vencimento); };
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll(TDataSet&) {
  // A locked note keeps the buttons its lock left, whatever row is current.
  if (SituacaoTravada(Texto(Nota(), "SITUACAO"))) return;
  const bool liberado = v_credito_icms_ativo_permanente == 0;
  if (Vazio(Q_Titulo_Pagar)) {
    AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, false);
    AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, false);
    return;
  }
  const bool imposto = !Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull();
  AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, liberado);
  AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, liberado && !imposto);
}

void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar() {
  if (vObrigatorioTituloPagar == 2) {
    AtivaVencimento(b_add_vencimento, AdicionaVencimento1, false);
    AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, false);
    AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, false);
    return;
  }
  if (contrato_despesa != 1) return;
  const bool comTitulos = !Vazio(Q_Titulo_Pagar);
  AtivaVencimento(b_add_vencimento, AdicionaVencimento1, false);
  AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, false);
  AtivaVencimento(b_modifica_vencimento, ModificaVencimento1,
                  comTitulos && v_credito_icms_ativo_permanente == 0);
}

bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(
    const Variant& Sequencial_Nota_Entrada) {
  return ImpostosRetidosConfigurados(Sequencial_Nota_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaRegraFinanceira() {
  VerificaRegraFinanceiraDevolucao(*Q_BO, GRB_RegraFinanceira->Visible(), *cxDB_RegraFinanceira);
}

bool TF_Nota_Entrada_Detalhe_Novo::ItemComDivergenciaRateio() {
  return DivergenciaRateioItem(*Nota(), *Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem() {
  vSelecao = true;
  ScopeExit fim([this] { vSelecao = false; });
  VerificaDivergenciaRateioItens(*Nota(), *Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreTitulos() {
  // The list stays on the title the clerk was on (or the one after it, when
  // that title went), so that the next "Exclui" or "Modifica" acts on the
  // title chosen; another note's list starts on its first title.
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  TParam* parametro = Q_Titulo_Pagar->Params.FindParam("SEQUENCIAL_NOTA_ENTRADA");
  if (Q_Titulo_Pagar->Active() && parametro && parametro->Value().AsString() == nota.AsString()) {
    ReabreDataSet(Q_Titulo_Pagar);
  } else {
    Reabre(Q_Titulo_Pagar, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  }
  Q_Titulo_PagarAfterScroll(*Q_Titulo_Pagar);
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick(TObject*) {
  TQuery* n = Nota();
  // 1. Even a disabled button reports the items that still need their cost.
  if (!Q_Item_Entrada->Active())
    Reabre(Q_Item_Entrada,
           {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  verificaDivergenciaRateioItem();
  if (!b_add_vencimento->Enabled()) return;
  RecusaVencimentoDaRecepcao(*n);
  RecusaTituloNotaTravada(*n);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // 2.
  if (!Valida_GeracaoTitPagar_ImpostosRetidos(nota)) return;
  // 3.
  flag = "Adiciona";
  EditaNota(n);
  Grava();
  EditaNota(n);
  const double valorTotal = ValorTitulos(n, "VALOR_TOTAL");
  // 4. Advances already paid to the supplier family may settle part of
  // what the note's titles do not pay yet.
  if (Centavos(valorTotal) > Centavos(CobertoPelosTitulosNota(nota))) {
    Owned<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> adiantamentos(
        make<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(&Application()));
    adiantamentos->NotaEntrada = n;
    adiantamentos->AoVincular = [this] { ReabreTitulos(); };
    adiantamentos->AbreTitulos(n->FieldByName("CGC_FORNECEDOR")->Value(),
                               n->FieldByName("CODIGO_EMPRESA")->Value());
    if (!adiantamentos->Q_Titulo_Adiantamento->IsEmpty()) adiantamentos->ShowModal();
  }
  // 5. What the note's titles already pay, an advance just attached and
  // the titles of an earlier click included, is not titled again: a note
  // they cover gets no title.
  double restante = 0;
  if (!RestanteTitulosNotaEntrada(valorTotal, CobertoPelosTitulosNota(nota), restante)) return;
  const double retido = RetidoNaFonteNota(nota);
  if (Arredonda(2, restante) - Arredonda(2, retido) > 0) {
    // 6.
    const Variant local = EmpresaLocalTitulosNota(n->FieldByName("CODIGO_EMPRESA")->Value());
    const Variant favorecido = FavorecidoTitulosNota(*n);
    // 7.
    Reabre(Q_VerificaTransportadora, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    if (ValorTitulos(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0)
      GeraTitulosFrete(restante, retido, local, favorecido);
    else
      PropoeTitulo(restante, retido, local, favorecido);
  }
  // 12.
  ReabreTitulos();
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe_Novo::GeraTitulosFrete(double restante, double retido,
                                                    const Variant& empresaLocal,
                                                    const Variant& favorecido) {
  GeraParcelasFreteNotaEntrada(*Nota(), *Q_VerificaTransportadora, restante, retido, empresaLocal,
                               favorecido);
  // 8.4
  ReabreTitulos();
  Q_Titulo_Pagar->Last();
}

void TF_Nota_Entrada_Detalhe_Novo::PropoeTitulo(double restante, double retido,
                                                const Variant& empresaLocal,
                                                const Variant& favorecido) {
  TQuery* n = Nota();
  // 9.1 The kind must be one the user may use before the payables open.
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  if (!EspecieTituloPermitida(
          EspecieCategoriaNota(n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())) &&
      !EspecieTituloPermitida(EspeciePadraoEmpresa(empresa)))
    Recusa("Espécie de Título não permitida para o usuário! Verifique!", mtError);
  // A return's title falls due by its bulletins' sales orders, a
  // purchase's by the schedule of the orders it delivered.
  const TVencimentoTituloNotaEntrada vencimento =
      VencimentoTituloNotaEntrada(*n, Q_BO, Q_Ordem_Compra_Entregue, *Q_TaxaDescontoContratual);
  InsereDataVencimentoTitulo = vencimento.InsereDataVencimento;
  // 10. The title, prepared on the payables list.
  TAberturaTituloPagar abertura;
  TQuery& t = abertura.InsereTitulo({});
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const TDateTime entrada = n->FieldByName("DATA_ENTRADA")->AsDateTime();
  const Variant complemento = ComplementoTituloEmpresa(empresa);
  TCamposTitulo campos{
      {"SEQUENCIAL_NOTA_ENTRADA", nota},
      {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
      {"CODIGO_EMPRESA_LOCAL", empresaLocal},
      {"CODIGO_FORNECEDOR", favorecido},
      {"DATA_EMISSAO", Variant(entrada)},
      {"ORIGEM", Variant("M")},
      {"VALOR", Variant(Arredonda(2, restante - retido))},
      {"NUMERO_TITULO_BANCO", Variant(".")},
      {"Codigo_Empenho", EmpenhoFornecedor(favorecido)},
      {"CODIGO_INDICE", n->FieldByName("CODIGO_INDICE")->Value()},
      {"DESCRICAO_INDICE", BuscaValorCampo("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE",
                                           n->FieldByName("CODIGO_INDICE")->Value())},
      {"NUMERO_TITULO",
       NumeroTituloNotaEntrada(nota, complemento, n->FieldByName("NUMERO_COMPLEMENTO")->Value())},
      {"Razao_Social_Fornecedor",
       BuscaValorCampo("VORTA_MAT.Fornecedor", "Razao_Social", "Codigo_Fornecedor", favorecido)}};
  vencimento.AcrescentaCampos(campos);
  for (const auto& [campo, valor] : campos) t.FieldByName(campo)->SetValue(valor);
  // 11.1 Stored at once when the configuration asks for it: the title and
  // its cost row together.
  if (ValorOuZero(configuracao_.Valor("insere_titulo_automatico_nf")) == 1) {
    if (ValorOuZero(t.FieldByName("VALOR")->Value()) <= 0) {
      t.Cancel();
    } else {
      const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
      GravaTituloImediatoNotaEntrada(t, *n);
      if (abertura.Posiciona(chave)) t.Edit();
    }
  }
  // 11.2
  TOpcoesTituloPagar opcoes;
  abertura.MostraNovo(opcoes);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick(TObject*) {
  if (Vazio(Q_Titulo_Pagar)) return;
  TQuery* n = Nota();
  RecusaVencimentoDaRecepcao(*n);
  flag = "Modifica";
  NotaGeradaImportacao = false;
  Reabre(Q_VerificaTransportadora,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  const std::string situacao = Texto(n, "SITUACAO");
  TOpcoesTituloPagar opcoes;
  opcoes.NotaFechada = situacao == "C" || situacao == "F" || situacao == "R" ||
                       ValorTitulos(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") == 1;
  {
    TAberturaTituloPagar abertura;
    if (!abertura.AlteraTitulo(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                               opcoes))
      MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation,
                 {mbOK});
  }
  MainTable = n;
  ReabreTitulos();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TObject*) {
  if (Vazio(Q_Titulo_Pagar) || !b_exclui_vencimento->Enabled()) return;
  TQuery* n = Nota();
  RecusaVencimentoDaRecepcao(*n);
  RecusaTituloNotaTravada(*n);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  AtivaVencimento(b_exclui_vencimento, nullptr, false);
  struct Religa {
    TF_Nota_Entrada_Detalhe_Novo* t;
    ~Religa() {
      if (!Vazio(t->Q_Titulo_Pagar))
        t->AtivaVencimento(t->b_exclui_vencimento, nullptr,
                           t->v_credito_icms_ativo_permanente == 0);
    }
  } religa{this};
  Reabre(Q_VerificaTransportadora, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  const Variant titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  const std::string origem = Texto(Q_Titulo_Pagar, "ORIGEM");
  if (ValorTitulos(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0) {
    // The carrier's titles go together, as they were made.
    ExcluiTitulosNotaEntrada(nota);
    ReabreTitulos();
    return;
  }
  if (origem != "A" && origem != "T") {
    const Variant tributacao =
        Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->Value();
    const Variant empresa = Q_Titulo_Pagar->FieldByName("CODIGO_EMPRESA")->Value();
    bool excluiu = false;
    {
      TAberturaTituloPagar abertura;
      excluiu = abertura.ExcluiTitulo(titulo, *Q_Titulo_Pagar);
      if (!excluiu)
        MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation,
                   {mbOK});
    }
    AtualizaImpostoTitulosNotaEntrada(nota, tributacao, empresa);
    MainTable = n;
    ReabreTitulos();
    habilitaDesabilitaCampos();
    return;
  }
  if (origem == "A" && MessageDlg("Deseja DESVINCULAR o título de adiantamento da Nota?",
                                  mtConfirmation, mbYesNo) != mrYes)
    Abort();
  // The advance or contract title stays; only its tie to this note goes.
  NaTransacao(*n->Database(), [&] {
    DesvinculaTituloPagar(titulo);
    ExecutaSQL(kSqlExcluiVencimentoFornecedor,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                {"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()},
                {"SEQUENCIAL_TITULO_PAGAR", titulo}});
  });
  ReabreTitulos();
}

}  // namespace vorta
