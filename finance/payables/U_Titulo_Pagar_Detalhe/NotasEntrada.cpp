// The incoming notes the title pays ("Nota Entrada"), their due dates and
// attachments, and the printed payment history of the title.
#include <memory>
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/U_Preview.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The notes the title pays: the note it names (when that note has no
// due-date rows and the title pays no cattle settlement), the notes whose
// due-date rows name it, and the notes of the cattle settlement it pays.
constexpr const char* kSqlNotas = R"sql(
SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,
       N.DATA_EMISSAO, C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,
       N.VALOR_TOTAL, N.VALOR_TOTAL VALOR_PAGO,
       DECODE(T.ORIGEM, 'A', T.VALOR, 0) ADIANTAMENTO,
       SUBSTR(VORTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,
       N.DATA_EMISSAO, C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,
       N.VALOR_TOTAL, V.VALOR_PAGO,
       NVL((SELECT SUM(V2.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V2, VORTA_FIN.TITULO_PAGAR T2
             WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
               AND T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR AND T2.ORIGEM = 'A'), 0) ADIANTAMENTO,
       SUBSTR(VORTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA
  FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,
       N.DATA_EMISSAO, C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,
       N.VALOR_TOTAL, N.VALOR_TOTAL VALOR_PAGO, NVL(A.VALOR_ADIANTAMENTO, 0) ADIANTAMENTO,
       A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY') ORDEM_COMPRA
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF, VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_NOTA_FISCAL AN,
       VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND A.ID_ACERTO = AF.ID_ACERTO
   AND AN.ID_ACERTO = A.ID_ACERTO
   AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

}  // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaNotas() {
  Q_NotaEntrada = QueryDaTela(this, "Q_NotaEntrada", kSqlNotas);
  DS_NotaEntrada = FonteDe(this, "DS_NotaEntrada", Q_NotaEntrada);
  Q_NotaEntrada->AfterOpen = [this](TDataSet& d) {
    for (const char* campo : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
      d.FieldByName(campo)->DisplayFormat = ",0.00";
    B_AnexosNota->SetEnabled(!d.IsEmpty());
  };
  Q_NotaEntrada->AfterScroll = [this](TDataSet& d) { B_AnexosNota->SetEnabled(!d.IsEmpty()); };

  TabSheet6 = Pagina(this, "TabSheet6", PageControl1, "Nota Entrada");
  GroupBox_Notas = Grupo(this, "GroupBox_Notas", TabSheet6, "Notas de Entrada");
  GroupBox_Notas->Align = alClient;
  TcxGridDBTableView* v = Grade(this, "cxGridNotas", GroupBox_Notas, DS_NotaEntrada, &cxGridNotas);
  cxGridNotasDBTableView1 = v;
  Coluna(v, "NOTA_ENTRADA", "Nota Entrada");
  Coluna(v, "ESPECIE", "Espécie");
  Coluna(v, "SERIE", "Série");
  Coluna(v, "DATA_ENTRADA", "Data Entrada");
  Coluna(v, "DATA_EMISSAO", "Data Emissão");
  Coluna(v, "DESC_CATEGORIA", "Categoria");
  Coluna(v, "VALOR_TOTAL", "Valor Total");
  Coluna(v, "VALOR_PAGO", "Valor Pago");
  Coluna(v, "ADIANTAMENTO", "Valor Adiantamento");
  v->OptionsData.Editing = false;
  B_Vencimentos = Botao(this, "B_Vencimentos", GroupBox_Notas, "&Vencimentos");
  B_AnexosNota = Botao(this, "B_AnexosNota", GroupBox_Notas, " &Anexos");
  B_Vencimentos->OnClick = [this](TObject* s) { B_VencimentosClick(s); };
  B_AnexosNota->OnClick = [this](TObject* s) { B_AnexosNotaClick(s); };
  Vencimentos1 = ItemMenu(this, PopupMenu1, "Vencimentos1", "&Vencimentos", "", [this](TObject*) {
    if (B_Vencimentos->Enabled()) B_Vencimentos->Click();
  });
  Imprime1 = ItemMenu(this, PopupMenu1, "Imprime1", "Imprime", "", [this](TObject*) {
    if (B_Imprime->Enabled()) B_Imprime->Click();
  });
}

void TF_Titulo_Pagar_Detalhe::AbreNotas() {
  Q_NotaEntrada->Close();
  Q_NotaEntrada->ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_NotaEntrada->Open();
}

void TF_Titulo_Pagar_Detalhe::B_VencimentosClick(TObject*) {
  if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
  const double nota = ValorOuZero(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  if (nota < 1) return;
  auto form = std::make_unique<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(nullptr);
  form->pb_Sequencial_Nota_Entrada = static_cast<int>(nota);
  form->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaClick(TObject*) {
  if (!B_AnexosNota->Enabled() || Q_NotaEntrada->IsEmpty()) return;
  auto form = std::make_unique<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(nullptr);
  if (form->AbreAnexos(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))
    form->ShowModal();
  else
    MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", mtWarning, {mbOK});
}

void TF_Titulo_Pagar_Detalhe::B_ImprimeClick(TObject*) {
  // 1.
  if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
    MessageDlg("Não há Dados para Imprimir! ", mtInformation, {mbOK});
    return;
  }
  TQuery* t = Titulo();
  TBandedReport relatorio;
  relatorio.Name = "ppHistoricoPagamento";
  relatorio.Title = "Histórico Pagamento";
  // Thirteen columns, each wide enough for its caption and its values.
  relatorio.Orientation = TOrientation::Landscape;
  TDataSetPipeline baixas(*Q_Baixa);
  relatorio.DataPipeline = &baixas;

  TReportBand& cabecalho = relatorio.PageHeaderBand();
  cabecalho.Height = 48;
  TReportItem& logo = cabecalho.Add(TItemKind::Image, "ppLogotipo", 0, 0, 30, 15);
  cabecalho.AddLabel("ppTitulo", "Histórico Pagamento", 60, 2, 80, 7).Font.Bold = true;
  const std::string texto[][2] = {
      {"Empresa:", t->FieldByName("CODIGO_EMPRESA")->AsString() + " - " +
                       t->FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString()},
      {"N° Título:", t->FieldByName("NUMERO_TITULO")->AsString()},
      {"Fornecedor:", t->FieldByName("CODIGO_FORNECEDOR")->AsString() + " - " +
                          t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString()},
      {"Vencimento:", t->FieldByName("DATA_VENCIMENTO")->AsString()},
      {"Valor:", FormatFloat("##,###,##0.00", ValorOuZero(t->FieldByName("VALOR")->Value()))}};
  double y = 16;
  for (const auto& [rotulo, valor] : texto) {
    cabecalho.AddLabel(std::string("ppRotulo") + rotulo, rotulo, 0, y, 25);
    cabecalho.AddLabel(std::string("ppValor") + rotulo, valor, 26, y, 150);
    y += 5;
  }
  struct TColunaRelatorio {
    const char* Titulo;
    const char* Campo;
    double Largura;
  };
  static const TColunaRelatorio kColunas[] = {{"Conc.", "CONCILIADO", 12},
                                              {"Data", "DATA", 22},
                                              {"Tipo", "CODIGO_TIPO_BAIXA", 12},
                                              {"Moeda", "CIFRA", 14},
                                              {"Bruto", "VALOR_BRUTO", 24},
                                              {"Acréscimos", "ACRESCIMOS", 24},
                                              {"Descontos", "DESCONTOS", 24},
                                              {"Líquido", "VALOR_LIQUIDO", 24},
                                              {"Banco", "BANCO", 14},
                                              {"Agência", "AGENCIA", 18},
                                              {"Conta", "CONTA", 22},
                                              {"Documento", "DOCUMENTO", 34},
                                              {"Usuário", "USUARIO", 30}};
  TReportBand& detalhe = relatorio.DetailBand();
  detalhe.Height = 5;
  double x = 0;
  // The captions below the header's last line.
  const double topoColunas = y + 2;
  for (const TColunaRelatorio& c : kColunas) {
    cabecalho.AddLabel(std::string("ppColuna") + c.Campo, c.Titulo, x, topoColunas, c.Largura);
    TReportItem& campo = detalhe.AddDBText(std::string("ppDB") + c.Campo, c.Campo, x, 0, c.Largura);
    campo.DisplayFormat = Q_Baixa->FieldByName(c.Campo)->DisplayFormat;
    x += c.Largura;
  }

  // 2. The summary lines the payment-history tab shows.
  TReportBand& resumo = relatorio.SummaryBand();
  resumo.Height = 30;
  const auto linha = [&](const std::string& nome, const std::string& rotulo, double valor,
                         double topo) -> TReportItem& {
    resumo.AddLabel("ppRotulo" + nome, rotulo, 120, topo, 35);
    return resumo.AddLabel("ppValor" + nome, FormatFloat("##,###,##0.00", valor), 156, topo, 30);
  };
  const double aberto = Q_Baixa->FindField("VALOR_ABERTO")
                            ? ValorOuZero(Q_Baixa->FieldByName("VALOR_ABERTO")->Value())
                            : 0;
  linha("Original", "Original", ValorOuZero(t->FieldByName("VALOR")->Value()), 0);
  linha("Atualizado", "Atualizado", ValorOuZero(t->FieldByName("VALOR_LIQUIDO")->Value()), 5);
  TReportItem& liquidadoNacional =
      linha("Liquidado", lblLiquidado->Caption, TextoParaValor(lblValorLiquidado->Caption, 0), 10);
  TReportItem& liquidadoEstrangeiro = linha("Liquidado1", lblLiquidado1->Caption,
                                            TextoParaValor(lblValorLiquidado1->Caption, 0), 15);
  TReportItem& emAberto = linha("EmAberto", "Em Aberto", aberto, 20);
  TReportItem* rotuloNacional = resumo.FindItem("ppRotuloLiquidado");
  TReportItem* rotuloEstrangeiro = resumo.FindItem("ppRotuloLiquidado1");
  TReportItem* rotuloAberto = resumo.FindItem("ppRotuloEmAberto");
  if (!lblLiquidado1->Visible() && !lblValorLiquidado1->Visible()) {
    rotuloEstrangeiro->Visible = liquidadoEstrangeiro.Visible = false;
    rotuloAberto->Top = emAberto.Top = liquidadoEstrangeiro.Top;
    rotuloNacional->Caption = lblLiquidado->Caption;
  } else if (!lblLiquidado->Visible() && !lblValorLiquidado->Visible()) {
    rotuloNacional->Visible = liquidadoNacional.Visible = false;
    const double topoEstrangeiro = liquidadoEstrangeiro.Top;
    rotuloEstrangeiro->Top = liquidadoEstrangeiro.Top = liquidadoNacional.Top;
    rotuloAberto->Top = emAberto.Top = topoEstrangeiro;
    rotuloEstrangeiro->Caption = lblLiquidado1->Caption;
  }

  TReportBand& rodape = relatorio.PageFooterBand();
  rodape.AddLabel("ppSistema", "VORTA - Sistemas Corporativos", 0, 0, 80);
  rodape.AddLabel("ppEmissao", "Emissão :", 100, 0, 18);
  rodape.AddSystemVar("ppDataHora", TSystemVar::PrintDateTime, 118, 0, 40);
  rodape.AddSystemVar("ppPagina", TSystemVar::PageNo, 170, 0, 15);

  // 4. The logo is loaded once; a company without one prints without it.
  relatorio.BeforePrint = [&logo] {
    if (!logo.Visible) return;
    try {
      if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
    } catch (...) {
    }
  };
  // 3.
  relatorio.DeviceType = "Preview";
  VisualizaRelatorio(relatorio);
}

}  // namespace vorta
