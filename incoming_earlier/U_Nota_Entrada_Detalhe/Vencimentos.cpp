// The note's payable titles ("Títulos a Pagar" on the financial tab): the
// carrier's freight instalments generated at once, otherwise one title at a
// time proposed on the payables screens; changing and deleting them.
#include <string>

#include "finance/payables/AberturaTituloPagar.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming/RegrasTitulosNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/VencimentoPropostoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

using detalhe_entrada_antiga::EmEdicao;
using detalhe_entrada_antiga::Valor;
using detalhe_entrada_antiga::Vazio;

// A title typed into the note's list is a materials title; charges left
// empty are stored as zero, and nothing of it is paid yet.
constexpr const char* kSqlInsereTitulo = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
   DATA_EMISSAO, DATA_VENCIMENTO, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, CODIGO_INDICE,
   CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, MULTA, MORA_DIARIA, DESCONTO,
   ABATIMENTO, DESPESAS, VALOR_PAGO)
VALUES
  (:SEQUENCIAL_TITULO_PAGAR, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR,
   :DATA_EMISSAO, :DATA_VENCIMENTO, :NUMERO_TITULO, :NUMERO_TITULO_BANCO, :VALOR, :CODIGO_INDICE,
   :CODIGO_EMPENHO, :SEQUENCIAL_ESPECIE_TITULO, 'M', DECODE(:MULTA,NULL,0,:MULTA),
   DECODE(:MORA_DIARIA,NULL,0,:MORA_DIARIA), DECODE(:DESCONTO,NULL,0,:DESCONTO),
   DECODE(:ABATIMENTO,NULL,0,:ABATIMENTO), DECODE(:DESPESAS,NULL,0,:DESPESAS), 0)
)sql";

constexpr const char* kSqlAlteraTitulo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR
   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,
       DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO = :DATA_VENCIMENTO,
       NUMERO_TITULO = :NUMERO_TITULO, NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, VALOR = :VALOR,
       CODIGO_INDICE = :CODIGO_INDICE, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, ORIGEM = 'M',
       MULTA = DECODE(:MULTA,NULL,0,:MULTA), MORA_DIARIA = DECODE(:MORA_DIARIA,NULL,0,:MORA_DIARIA),
       DESCONTO = DECODE(:DESCONTO,NULL,0,:DESCONTO),
       ABATIMENTO = DECODE(:ABATIMENTO,NULL,0,:ABATIMENTO), DESPESAS = DECODE(:DESPESAS,NULL,0,:DESPESAS)
 WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR
)sql";

// The commitment of the request behind a purchase order the note delivers.
constexpr const char* kSqlEmpenhoSolicitacao = R"sql(
SELECT VORTA_MAT.F_EMPENHO_SOLICITACAO(:numero_ordem, :ano_ordem) CODIGO_EMPENHO FROM DUAL
)sql";

constexpr const char* kSqlExcluiTitulo = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR
)sql";

// The note's titles against its total, each linked title counting for what
// its link pays.
constexpr const char* kSqlTotalVencimentos = R"sql(
SELECT /*PRG #1754*/ NVL(SUM(X.VALOR), 0) VALOR_TOTAL
  FROM (SELECT T.VALOR
          FROM VORTA_FIN.TITULO_PAGAR T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
        UNION ALL
        SELECT LEAST(T.VALOR, V.VALOR_PAGO)
          FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.VENCIMENTOS_NOTA V
         WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
           AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X
)sql";

constexpr const char* kSqlItensOuTitulos = R"sql(
SELECT (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
     + (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) TOTAL
  FROM DUAL
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaVencimentos() {
  registroNotaDoTitulo_.tela = this;
  NotaEntradaDetalheAnterior = this;
  TabSheetCusto = Pagina(this, "TabSheetCusto", PageControl1, "Fin&anceiro");
  GrTitulos = Grupo(this, "GrTitulos", TabSheetCusto, "Títulos a Pagar");
  auto* botoes = Painel(this, "PanelBotoesVencimento", GrTitulos, alRight);
  b_add_vencimento =
      Botao(this, "b_add_vencimento", botoes, "Adiciona", "Adiciona um novo registro");
  b_add_vencimento->OnClick = [this](TObject* s) { b_add_vencimentoClick(s); };
  b_modifica_vencimento =
      Botao(this, "b_modifica_vencimento", botoes, "Modifica", "Edita o registro corrente");
  b_modifica_vencimento->OnClick = [this](TObject* s) { b_modifica_vencimentoClick(s); };
  b_exclui_vencimento =
      Botao(this, "b_exclui_vencimento", botoes, "Exclui", "Exclui o registro corrente");
  b_exclui_vencimento->OnClick = [this](TObject* s) { b_exclui_vencimentoClick(s); };

  Q_Titulo_Pagar = QueryDaTela(this, "Q_Titulo_Pagar", kSqlTitulosNotaEntrada);
  Upd_Titulo_Pagar = AtualizacaoDaQuery(this, "Upd_Titulo_Pagar", Q_Titulo_Pagar,
                                        {.InsertSQL = kSqlInsereTitulo,
                                         .ModifySQL = kSqlAlteraTitulo,
                                         .DeleteSQL = kSqlExcluiTitulo});
  DS_Titulo_Pagar = FonteDe(this, "DS_Titulo_Pagar", Q_Titulo_Pagar);
  Q_Titulo_Pagar->AfterOpen = [this](TDataSet& d) { Q_Titulo_PagarAfterOpen(d); };
  Q_Titulo_Pagar->AfterScroll = [this](TDataSet& d) { Q_Titulo_PagarAfterScroll(d); };
  Q_Titulo_Pagar->AfterInsert = [this](TDataSet& d) { Q_Titulo_PagarAfterInsert(d); };
  Q_Titulo_Pagar->BeforePost = [this](TDataSet& d) { Q_Titulo_PagarBeforePost(d); };
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", GrTitulos);
  DBGrid2->SetDataSource(DS_Titulo_Pagar);
  DBGrid2->ReadOnly = true;
  for (auto [campo, titulo] : {std::pair{"DATA_VENCIMENTO", "Vencimento"},
                               {"NUMERO_TITULO", "Título"},
                               {"CIFRA", "Moeda"},
                               {"MORA_DIARIA", "Mora Diária"},
                               {"MULTA", "Multa"},
                               {"VALOR_TITULO", "Valor"}})
    DBGrid2->AddColumn(campo)->Title.Caption = titulo;
  DBGrid2->OnDblClick = [this](TObject* s) {
    if (b_modifica_vencimento->Enabled()) b_modifica_vencimentoClick(s);
  };
  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  AdicionaVencimento1 = MakeMenuItem(this, "AdicionaVencimento1", "Adiciona", TextToShortCut("Ins"),
                                     [this](TObject* s) {
                                       if (b_add_vencimento->Enabled()) b_add_vencimentoClick(s);
                                     });
  ModificaVencimento1 = MakeMenuItem(this, "ModificaVencimento1", "Modifica",
                                     TextToShortCut("Enter"), [this](TObject* s) {
                                       if (b_modifica_vencimento->Enabled())
                                         b_modifica_vencimentoClick(s);
                                     });
  ExcluiVencimento1 = MakeMenuItem(this, "ExcluiVencimento1", "Exclui", TextToShortCut("Ctrl+Del"),
                                   [this](TObject* s) {
                                     if (b_exclui_vencimento->Enabled())
                                       b_exclui_vencimentoClick(s);
                                   });
  for (TMenuItem* m : {AdicionaVencimento1, ModificaVencimento1, ExcluiVencimento1})
    PopupMenu3->Add(m);
  DBGrid2->PopupMenu = PopupMenu3;
  Q_VerificaTransportadora =
      QueryDaTela(this, "Q_VerificaTransportadora", kSqlVerificaTransportadoraNotaEntrada);
  Q_TaxaDescontoContratual =
      QueryDaTela(this, "Q_TaxaDescontoContratual", kSqlTaxaDescontoContratualNotaEntrada);
}

void TF_Nota_Entrada_Detalhe::ReabreTitulos() {
  Q_Titulo_Pagar->Close();
  Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  Q_Titulo_Pagar->Open();
  Q_Titulo_PagarAfterScroll(*Q_Titulo_Pagar);
}

void TF_Nota_Entrada_Detalhe::Q_Titulo_PagarAfterScroll(TDataSet&) {
  if (Nota()->FieldByName("SITUACAO")->AsString() == "F") return;
  if (F_Nota_Entrada && F_Nota_Entrada->v_AprovacaoTituloPagar) {
    b_modifica_vencimento->SetEnabled(false);
    b_exclui_vencimento->SetEnabled(false);
    return;
  }
  if (Vazio(Q_Titulo_Pagar)) {
    b_modifica_vencimento->SetEnabled(false);
    b_exclui_vencimento->SetEnabled(false);
    return;
  }
  const bool liberado = v_credito_icms_ativo_permanente == 0;
  const bool imposto = !Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull();
  b_modifica_vencimento->SetEnabled(liberado);
  b_exclui_vencimento->SetEnabled(liberado && !imposto);
}

void TF_Nota_Entrada_Detalhe::Q_Titulo_PagarAfterInsert(TDataSet& d) {
  TQuery* n = Nota();
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  const std::string numero = n->FieldByName("NOTA_ENTRADA")->AsString();
  const std::string complemento = n->FieldByName("NUMERO_COMPLEMENTO")->AsString();
  Variant especie = BuscaValorCampo(
      "VORTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
      EspecieCategoriaNota(n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()));
  if (especie.IsNull()) especie = EspeciePadraoEmpresa(empresa);
  if (especie.IsNull()) especie = Variant(1);
  Variant empenho = EmpenhoFornecedor(n->FieldByName("CODIGO_FORNECEDOR")->Value());
  // A purchase charges the commitment its request named, over the
  // supplier's usual one.
  if (!Vazio(Q_Ordem_Compra_Entregue)) {
    Q_Ordem_Compra_Entregue->First();
    auto solicitacao = AbreQuery(
        kSqlEmpenhoSolicitacao,
        {{"numero_ordem", Q_Ordem_Compra_Entregue->FieldByName("NUMERO_ORDEM_COMPRA")->Value()},
         {"ano_ordem", Q_Ordem_Compra_Entregue->FieldByName("ANO_ORDEM_COMPRA")->Value()}});
    empenho = solicitacao->FieldByName("CODIGO_EMPENHO")->Value();
  }
  const TCamposTitulo campos = {
      {"SEQUENCIAL_TITULO_PAGAR", Variant(ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR"))},
      {"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
      {"CODIGO_EMPRESA", empresa},
      {"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()},
      {"DATA_EMISSAO", n->FieldByName("DATA_ENTRADA")->Value()},
      {"CODIGO_INDICE", Variant(1)},
      {"ORIGEM", Variant("M")},
      {"VALOR", n->FieldByName("VALOR_TOTAL")->Value()},
      {"NUMERO_TITULO", Variant(complemento.empty() ? numero : numero + " a " + complemento)},
      {"NUMERO_TITULO_BANCO", Variant(numero)},
      {"CODIGO_EMPENHO", empenho},
      {"SEQUENCIAL_ESPECIE_TITULO", especie}};
  for (const auto& [campo, valor] : campos) d.FieldByName(campo)->SetValue(valor);
}

void TF_Nota_Entrada_Detalhe::Q_Titulo_PagarBeforePost(TDataSet& d) {
  TField* empresa = d.FieldByName("CODIGO_EMPRESA");
  empresa->SetValue(BuscaValorCampo("VORTA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA",
                                    empresa->Value(),
                                    "vorta.permissao_empresa(codigo_empresa) = 1"));
}

void TF_Nota_Entrada_Detalhe::controlaBotoesTitulosPagar() {
  if (vObrigatorioTituloPagar == 2) {
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->SetEnabled(false);
    return;
  }
  if (contrato_despesa != 1) return;
  const bool comTitulos = !Vazio(Q_Titulo_Pagar);
  b_add_vencimento->SetEnabled(false);
  b_exclui_vencimento->SetEnabled(false);
  b_modifica_vencimento->SetEnabled(comTitulos && v_credito_icms_ativo_permanente == 0);
}

void TF_Nota_Entrada_Detalhe::habilitaDesabilitaCampos() {
  const bool travar = Valor(AbreQuery(kSqlItensOuTitulos,
                                      {{"SEQUENCIAL_NOTA_ENTRADA",
                                        Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
                                .get(),
                            "TOTAL") > 0;
  for (TWinControl* c :
       {static_cast<TWinControl*>(DBEdit25), static_cast<TWinControl*>(DBEdit30),
        static_cast<TWinControl*>(DBEdit1), static_cast<TWinControl*>(DBEdtCNPJPessoa),
        static_cast<TWinControl*>(DBEdit31), static_cast<TWinControl*>(DBEditEspecie),
        static_cast<TWinControl*>(DBEdit3)})
    c->SetEnabled(!travar);
  if (travar || DBEdit28->Enabled()) DBEdit4->SetEnabled(!travar);
  DBDateEdit1->SetEnabled(!travar);
  DBDateEdit1->ReadOnly = travar;
  DBDateEdit2->SetEnabled(!travar);
  DBDateEdit2->ReadOnly = travar;
}

bool TF_Nota_Entrada_Detalhe::Valida_GeracaoTitPagar_ImpostosRetidos(
    const Variant& Sequencial_Nota_Entrada) {
  return ImpostosRetidosConfigurados(Sequencial_Nota_Entrada);
}

void TF_Nota_Entrada_Detalhe::ExcluiTitulosDifal(const Variant& Sequencial_nota,
                                                 const Variant& Codigo_empresa) {
  ExcluiTitulosDifalNotaEntrada(Sequencial_nota, Codigo_empresa);
}

void TF_Nota_Entrada_Detalhe::SugereDataVencimento(bool PorOrdemCompra, std::string& Data) {
  TQuery* n = Nota();
  Data = VencimentoPropostoNotaEntrada(
      PorOrdemCompra, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
      n->FieldByName("CODIGO_EMPRESA")->Value(), n->FieldByName("DATA_EMISSAO")->Value());
}

void TF_Nota_Entrada_Detalhe::Verifica_Vencimento() {
  TQuery* n = Nota();
  const double total = Valor(n, "VALOR_TOTAL");
  if (total == 0 || vObrigatorioTituloPagar != 1) return;
  const double titulos = Valor(
      AbreQuery(kSqlTotalVencimentos,
                {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
          .get(),
      "VALOR_TOTAL");
  const std::string textoTitulos = FormatFloat("##,###,###,##0.00", titulos);
  const std::string textoNota = FormatFloat("##,###,###,##0.00", total);
  if (textoTitulos == textoNota) return;
  MessageDlg("O total dos vencimentos ( " + textoTitulos +
                 " ) não confere com o \r\nvalor total da nota ( " + textoNota + " ) !",
             mtError, {mbOK});
  if (!EmEdicao(n)) n->Edit();
  Abort();
}

void TF_Nota_Entrada_Detalhe::b_add_vencimentoClick(TObject*) {
  InsereDataVencimentoTitulo.clear();
  verificaDivergenciaRateioItem();
  if (!b_add_vencimento->Enabled()) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!Valida_GeracaoTitPagar_ImpostosRetidos(nota)) return;
  flag = "Adiciona";
  GravaNotaAntes();
  const double valorTotal = Valor(n, "VALOR_TOTAL");
  // Advances already paid to the supplier family may settle part of it.
  if (valorTotal > VinculadoEmVencimentosNota(nota)) {
    Owned<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> adiantamentos(
        make<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(&Application()));
    adiantamentos->NotaEntrada = n;
    adiantamentos->AoVincular = [this] { ReabreTitulos(); };
    Variant cgc(Trim(n->FieldByName("CGC_FORNECEDOR")->AsString()));
    if (cgc.AsString().empty()) cgc = n->FieldByName("CGC_CLIENTE")->Value();
    adiantamentos->AbreTitulos(cgc, n->FieldByName("CODIGO_EMPRESA")->Value());
    if (!adiantamentos->Q_Titulo_Adiantamento->IsEmpty()) adiantamentos->ShowModal();
  }
  double restante = 0;
  if (!RestanteTitulosNotaEntrada(nota, valorTotal, restante)) return;
  const double retido = RetidoNaFonteNota(nota);
  if (Arredonda(2, restante) - Arredonda(2, retido) > 0) {
    const Variant local = EmpresaLocalTitulosNota(n->FieldByName("CODIGO_EMPRESA")->Value());
    const Variant favorecido = FavorecidoTitulosNota(*n);
    Q_VerificaTransportadora->Close();
    Q_VerificaTransportadora->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    Q_VerificaTransportadora->Open();
    if (Valor(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0)
      GeraTitulosFrete(restante, retido, local, favorecido);
    else
      PropoeTitulo(restante, retido, local, favorecido);
  }
  MainTable = F_Nota_Entrada ? F_Nota_Entrada->Q_Nota_Entrada : n;
  ReabreTitulos();
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe::GeraTitulosFrete(double restante, double retido, const Variant& local,
                                               const Variant& favorecido) {
  GeraParcelasFreteNotaEntrada(*Nota(), *Q_VerificaTransportadora, restante, retido, local,
                               favorecido);
  ReabreTitulos();
  Q_Titulo_Pagar->Last();
}

void TF_Nota_Entrada_Detalhe::PropoeTitulo(double restante, double retido, const Variant& local,
                                           const Variant& favorecido) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  const Variant especieCategoria =
      EspecieCategoriaNota(n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  const bool categoriaPermitida =
      ValorOuZero(especieCategoria) != 0 && EspecieTituloPermitida(especieCategoria);
  if (!categoriaPermitida && !EspecieTituloPermitida(EspeciePadraoEmpresa(empresa)))
    Recusa("Espécie de Título não permitida para o usuário! Verifique!", mtError);
  // A return's title falls due by its bulletins' sales orders, a purchase's
  // by the schedule of the orders it delivered.
  const TVencimentoTituloNotaEntrada vencimento =
      VencimentoTituloNotaEntrada(*n, Q_BO, Q_Ordem_Compra_Entregue, *Q_TaxaDescontoContratual);
  InsereDataVencimentoTitulo = vencimento.InsereDataVencimento;
  const TDateTime entrada = n->FieldByName("DATA_ENTRADA")->AsDateTime();
  TAberturaTituloPagar abertura;
  TQuery& t = abertura.InsereTitulo({});
  TCamposTitulo campos = {
      {"SEQUENCIAL_NOTA_ENTRADA", nota},
      {"CODIGO_EMPRESA", empresa},
      {"CODIGO_EMPRESA_LOCAL", local},
      {"CODIGO_FORNECEDOR", favorecido},
      {"DATA_EMISSAO", Variant(entrada)},
      {"ORIGEM", Variant("M")},
      {"VALOR", Variant(restante - retido)},
      {"NUMERO_TITULO_BANCO", Variant(".")},
      {"Codigo_Empenho", EmpenhoFornecedor(n->FieldByName("CODIGO_FORNECEDOR")->Value())},
      {"CODIGO_INDICE", n->FieldByName("CODIGO_INDICE")->Value()},
      {"DESCRICAO_INDICE", n->FieldByName("DESCRICAO_INDICE")->Value()},
      {"NUMERO_TITULO", NumeroTituloNotaEntrada(nota, ComplementoTituloEmpresa(empresa),
                                                n->FieldByName("NUMERO_COMPLEMENTO")->Value())},
      {"Razao_Social_Fornecedor",
       BuscaValorCampo("VORTA_MAT.Fornecedor", "Razao_Social", "Codigo_Fornecedor", favorecido)}};
  vencimento.AcrescentaCampos(campos);
  for (const auto& [campo, valor] : campos) t.FieldByName(campo)->SetValue(valor);
  // Stored at once when the configuration asks for it: the title and its
  // cost row together; it stays stored whatever the clerk does on the
  // payables detail.
  if (ValorOuZero(ValorConfiguracao("insere_titulo_automatico_nf")) == 1) {
    if (Valor(&t, "VALOR") <= 0) {
      t.Cancel();
      return;
    }
    const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    GravaTituloImediatoNotaEntrada(t, *n);
    if (abertura.Posiciona(chave)) t.Edit();
  }
  abertura.MostraNovo(TOpcoesTituloPagar{});
}

void TF_Nota_Entrada_Detalhe::b_modifica_vencimentoClick(TObject*) {
  if (!b_modifica_vencimento->Enabled() || Vazio(Q_Titulo_Pagar)) return;
  flag = "Modifica";
  TQuery* n = Nota();
  Q_VerificaTransportadora->Close();
  Q_VerificaTransportadora->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  Q_VerificaTransportadora->Open();
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  TOpcoesTituloPagar opcoes;
  opcoes.NotaFechada = situacao == "C" || situacao == "F" || situacao == "R" ||
                       Valor(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") == 1;
  {
    TAberturaTituloPagar abertura;
    if (!abertura.AlteraTitulo(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                               opcoes))
      MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation,
                 {mbOK});
  }
  if (F_Nota_Entrada) MainTable = F_Nota_Entrada->Q_Nota_Entrada;
  ReabreTitulos();
}

void TF_Nota_Entrada_Detalhe::b_exclui_vencimentoClick(TObject*) {
  if (!b_exclui_vencimento->Enabled() || Vazio(Q_Titulo_Pagar)) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  b_exclui_vencimento->SetEnabled(false);
  struct Religa {
    TF_Nota_Entrada_Detalhe* t;
    ~Religa() {
      if (!Vazio(t->Q_Titulo_Pagar))
        t->b_exclui_vencimento->SetEnabled(t->v_credito_icms_ativo_permanente == 0);
    }
  } religa{this};
  Q_VerificaTransportadora->Close();
  Q_VerificaTransportadora->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  Q_VerificaTransportadora->Open();
  const Variant titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  const std::string origem = Q_Titulo_Pagar->FieldByName("ORIGEM")->AsString();
  if (Valor(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0) {
    // The carrier's titles go together, as they were made.
    ExcluiTitulosNotaEntrada(nota);
    ReabreTitulos();
    return;
  }
  if (origem == "A" || origem == "T") {
    // The advance or contract title stays; only its tie to this note goes.
    DesvinculaTituloNotaEntrada(nota, titulo);
    ReabreTitulos();
    return;
  }
  const Variant tributacao = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->Value();
  const Variant empresa = Q_Titulo_Pagar->FieldByName("CODIGO_EMPRESA")->Value();
  {
    TAberturaTituloPagar abertura;
    if (!abertura.ExcluiTitulo(titulo, *Q_Titulo_Pagar))
      MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation,
                 {mbOK});
  }
  AtualizaImpostoTitulosNotaEntrada(nota, tributacao, empresa);
  if (F_Nota_Entrada) MainTable = F_Nota_Entrada->Q_Nota_Entrada;
  ReabreTitulos();
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe::Q_Titulo_PagarAfterOpen(TDataSet& d) {
  for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS",
                            "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = ",0.00";
}

}  // namespace vorta
