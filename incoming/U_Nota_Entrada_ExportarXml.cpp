#include "incoming/U_Nota_Entrada_ExportarXml.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasMarcas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"
#include "platform/ui/Forms.h"

namespace vorta {

TF_Nota_Entrada_ExportarXml* F_Nota_Entrada_ExportarXml = nullptr;

namespace {

constexpr const char* kSqlEmpresas = R"sql(
SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,
       PL.CAMINHO_BASE, E.CGC
  FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PARAMETRO_LIVROS PL
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
   AND PL.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA
UNION ALL
SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, NULL CAMINHO_BASE, NULL CGC FROM DUAL
 ORDER BY 2
)sql";

// The company's notes of the period whose key has a downloaded XML.
constexpr const char* kSqlNotas = R"sql(
SELECT 0 "CHECK", N.*, NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO,
       MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,
       SUBSTR(DECODE(NFE.EMITENTE, 0, VORTA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF'),
                     VORTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE')), 1, 255) DESC_SITUACAO,
       DECODE(NFE.EMITENTE, 0, VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)),
              NULL) DESC_FORMA_EMISSAO,
       DECODE(F.CGC, NULL, C.CODIGO_CLIENTE, F.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
       DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR,
       F.CGC CGC_FORNECEDOR,
       DECODE(NFE.ID_NOTA_FISCAL, NULL, NULL,
              NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI')) CRIACAO,
       DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,
       DECODE((SELECT H.EVENTO FROM VORTA_NFE.HISTORICO_MANIFESTO H
                WHERE H.ID_HISTORICO_MANIFESTO =
                      (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM VORTA_NFE.HISTORICO_MANIFESTO H2
                        WHERE H2.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)),
              'CO', 'Sim/Confirmado', '1', 'Sim/Confirmado', NULL) MDE,
       DECODE((SELECT H.EVENTO FROM VORTA_NFE.HISTORICO_MANIFESTO H
                WHERE H.ID_HISTORICO_MANIFESTO =
                      (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM VORTA_NFE.HISTORICO_MANIFESTO H2
                        WHERE H2.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)),
              '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
              '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',
              '3', 'Desconhecimento', 'DO', 'Desconhecimento',
              '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',
              'X', 'Desacordo') ULTIMO_EVENTO,
       TI.VALOR VALOR_TITULO,
       (SELECT MAX(X.ARQUIVO_XML) FROM VORTA_FIS.MDE_XMLNFE X
         WHERE X.CHAVE = N.CHAVE_ACESSO_NFE) DOWNLOAD,
       N.CHAVE_ACESSO_NFE CHAVE
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA T,
       VORTA_FIS.MODELO_DOCUMENTO_EFD MD, VORTA_FIS.MODELO_DOCUMENTO_EFD MDC,
       VORTA_NFE.NOTA_FISCAL NFE, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C,
       VORTA_FIN.TITULO_PAGAR TI
 WHERE (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND VORTA.PERMISSAO_EMPRESA(N.CODIGO_EMPRESA) = 1
   AND N.ORIGEM IN ('M', 'D', 'R', 'A')
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.DEVOLUCAO_CLIENTE DC
                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND EXISTS (SELECT 1 FROM VORTA_FIS.MDE_XMLNFE X WHERE X.CHAVE = N.CHAVE_ACESSO_NFE)
   AND T.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND MD.ID_MODELO_DOCUMENTO_EFD (+) = N.ID_MODELO_DOCUMENTO_EFD
   AND MDC.ID_MODELO_DOCUMENTO_EFD (+) = T.ID_MODELO_DOCUMENTO_EFD
   AND NFE.ID_NOTA_FISCAL (+) = N.ID_NOTA_FISCAL
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND TI.SEQUENCIAL_TITULO_PAGAR (+) = N.SEQUENCIAL_TITULO_PAGAR
 ORDER BY N.DATA_ENTRADA, N.NOTA_ENTRADA
)sql";

TDateTime Dia(const TcxDateEdit* e) {
  TDateTime d;
  return TryStrToDate(Trim(e->Text()), d) ? DateOf(d) : DateOf(DataHoraServidor());
}

}  // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Exportar XML";
  B_Novo->Hide();
  B_Grava->Caption = "&Exportar";
  B_Grava->Hint = "Exportar XML para a Caminho configurado nos Parâmetros Fiscais";
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresas);
  Q_Empresa->AfterScroll = [this](TDataSet& d) { Q_EmpresaAfterScroll(d); };
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_Nota_Entrada = QueryDaTela(this, "Q_Nota_Entrada", kSqlNotas);
  Q_Nota_Entrada->CachedUpdates = true;
  DS_Nota_Entrada = FonteDe(this, "DS_Nota_Entrada", Q_Nota_Entrada);

  TPanel* topo = Painel(this, "pnlTopo", this, alTop);
  Rotulo(this, "lbEmpresa", topo, "E&mpresa");
  Combo_Empresa = make<TDBLookupComboBox>(this, "Combo_Empresa", topo);
  Combo_Empresa->ListSource = DS_Empresa;
  Combo_Empresa->KeyField = "CODIGO_EMPRESA";
  Combo_Empresa->ListField = "RAZAO_SOCIAL";
  Combo_Empresa->OnCloseUp = [this](TObject* s) { Combo_EmpresaCloseUp(s); };
  Rotulo(this, "lbTituloCaminho", topo, "Caminho");
  lbCaminho = Rotulo(this, "lbCaminho", topo, "");
  Rotulo(this, "lbPeriodo", topo, "Período Entrada");
  DataInicialEd = make<TcxDateEdit>(this, "DataInicialEd", topo);
  DataInicialEd->OnChange = [this](TObject* s) { DataInicialEdPropertiesCloseUp(s); };
  DataFinalEd = make<TcxDateEdit>(this, "DataFinalEd", topo);
  DataFinalEd->OnChange = [this](TObject* s) { DataFinalEdPropertiesCloseUp(s); };

  view_NotasEntrada = Grade(this, "grd_NotasEntrada", this, DS_Nota_Entrada, &grd_NotasEntrada,
                            "view_NotasEntrada");
  grd_NotasEntrada->Align = alClient;
  TcxGridDBColumn* check = Coluna(view_NotasEntrada, "CHECK", "");
  check->Options.Editing = true;
  check->Properties.CheckBox = true;
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"CODIGO_EMPRESA", "Emp."},
           {"CODIGO_MODELO_DOCUMENTO", "Mod."},
           {"ESPECIE", "Esp."},
           {"SERIE", "Série"},
           {"NOTA_ENTRADA", "Documento"},
           {"DESC_SITUACAO", "Situação"},
           {"DESC_FORMA_EMISSAO", "Modo"},
           {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
           {"CODIGO_CLIENTE_FORNECEDOR", "Remetente"},
           {"NOME_CLIENTE_FORNECEDOR", "Razão Social"},
           {"DATA_EMISSAO", "Emissão"},
           {"DATA_ENTRADA", "Entrada"},
           {"VALOR_TOTAL", "Valor Total"},
           {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
           {"IMPORTADA_D", "Importada"},
           {"CRIACAO", "Criação"},
           {"ULTIMO_EVENTO", "MDe"}})
    Coluna(view_NotasEntrada, campo, titulo);
  for (const char* oculto : {"SITUACAO", "SEQUENCIAL_NOTA_ENTRADA", "MDE"})
    Coluna(view_NotasEntrada, oculto, oculto)->Visible = false;
  view_NotasEntrada->OnCustomDrawCell = [this](TcxGridDBTableView* v, int r, TcxGridDBColumn* c,
                                               TcxCellStyle& st, bool& d) {
    view_NotasEntradaCustomDrawCell(v, r, c, st, d);
  };

  TPanel* rodape = Painel(this, "pnlRodape", this, alBottom);
  b_SelecionarTodos = Botao(this, "b_SelecionarTodos", rodape, "Selecionar Todos");
  b_SelecionarTodos->OnClick = [this](TObject*) { MarcarTodasNotas(1); };
  b_DesmarcarTodos = Botao(this, "b_DesmarcarTodos", rodape, "Desmarcar Todos");
  b_DesmarcarTodos->OnClick = [this](TObject*) { MarcarTodasNotas(0); };
  b_InverterSelecao = Botao(this, "b_InverterSelecao", rodape, "Inverter Seleção");
  b_InverterSelecao->OnClick = [this](TObject*) { InverterSelecaoNotas(); };
  Rotulo(this, "lblLegenda", rodape, "Legenda:");
  lblAbertas = Rotulo(this, "lblAbertas", rodape, "Abertas");
  lblAdvertencias = Rotulo(this, "lblAdvertencias", rodape, "Advertências");
  lblDivergentes = Rotulo(this, "lblDivergentes", rodape, "Divergentes");
  lblCanceladas = Rotulo(this, "lblCanceladas", rodape, "Canceladas");
  lblDenegadas = Rotulo(this, "lblDenegadas", rodape, "Denegadas");
  lblFechadas = Rotulo(this, "lblFechadas", rodape, "Fechadas");
}

TF_Nota_Entrada_ExportarXml::~TF_Nota_Entrada_ExportarXml() {
  if (F_Nota_Entrada_ExportarXml == this) F_Nota_Entrada_ExportarXml = nullptr;
}

void TF_Nota_Entrada_ExportarXml::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  OrdenaBotoesToolBar(ToolBar1);
}

void TF_Nota_Entrada_ExportarXml::AbreNotas(const Variant& empresa) {
  Q_Nota_Entrada->Close();
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Nota_Entrada->ParamByName("DATA_INICIAL").SetValue(Dia(DataInicialEd));
  Q_Nota_Entrada->ParamByName("DATA_FINAL").SetValue(Dia(DataFinalEd));
  Q_Nota_Entrada->Open();
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
  Q_Empresa->Close();
  Q_Empresa->Open();
  Q_Empresa->Locate("CODIGO_EMPRESA", Variant(EmpresaLista));
  Combo_Empresa->SetKeyValue(Variant(EmpresaLista));
  lbCaminho->Caption = Q_Empresa->FieldByName("CAMINHO_BASE")->AsString();
  AbreNotas(Variant(EmpresaLista));
}

void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp(TObject*) {
  Q_Empresa->Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
  AbreNotas(Combo_Empresa->KeyValue());
}

// A change of period brings the dialog back to the list screen's company.
void TF_Nota_Entrada_ExportarXml::DataInicialEdPropertiesCloseUp(TObject*) {
  if (Q_Empresa->Active()) AtualizaDados();
}

void TF_Nota_Entrada_ExportarXml::DataFinalEdPropertiesCloseUp(TObject*) {
  if (Q_Empresa->Active()) AtualizaDados();
}

void TF_Nota_Entrada_ExportarXml::Q_EmpresaAfterScroll(TDataSet& ds) {
  if (lbCaminho && !ds.IsEmpty()) lbCaminho->Caption = ds.FieldByName("CAMINHO_BASE")->AsString();
}

void TF_Nota_Entrada_ExportarXml::view_NotasEntradaCustomDrawCell(TcxGridDBTableView* Sender,
                                                                  int RowIndex, TcxGridDBColumn*,
                                                                  TcxCellStyle& Style, bool&) {
  Style.TextColor = clBlack;
  Style.Bold = false;
  TcxGridDBColumn* c = Sender->GetColumnByFieldName("SITUACAO");
  const std::string situacao = c ? Sender->CellValue(RowIndex, c).AsString() : std::string();
  const std::pair<const char*, TLabel*> legendas[] = {{"D", lblDivergentes}, {"A", lblAbertas},
                                                      {"F", lblFechadas},    {"V", lblAdvertencias},
                                                      {"C", lblCanceladas},  {"R", lblDenegadas}};
  for (const auto& [codigo, legenda] : legendas)
    if (situacao == codigo) Style.TextColor = legenda->Font.Color;
  bool selecionada = Sender->FocusedRowIndex() == RowIndex;
  for (int i = 0; i < Sender->SelectedRowCount(); ++i)
    if (Sender->SelectedRows(i).Index == RowIndex) selecionada = true;
  if (selecionada) {
    Style.TextColor = clWhite;
    Style.Color = clNavy;
  }
}

void TF_Nota_Entrada_ExportarXml::MarcarTodasNotas(int valor) {
  MarcaRegistros(Q_Nota_Entrada, "CHECK", valor);
}

void TF_Nota_Entrada_ExportarXml::InverterSelecaoNotas() { InverteMarcas(Q_Nota_Entrada, "CHECK"); }

int TF_Nota_Entrada_ExportarXml::QuantidadeNotasSelecionadas() {
  TcxGridDBColumn* c = view_NotasEntrada->GetColumnByFieldName("CHECK");
  int n = 0;
  for (int i = 0; i < view_NotasEntrada->RowCount(); ++i)
    if (view_NotasEntrada->Rows(i).IsData && view_NotasEntrada->CellValue(i, c).AsString() == "1")
      ++n;
  return n;
}

// The folder of a note is the base folder, the company's CNPJ digits and
// the year and month of entry; a file already there is left as it is.
void TF_Nota_Entrada_ExportarXml::B_GravaClick(TObject*) {
  if (QuantidadeNotasSelecionadas() == 0) {
    Application().MessageBox("Não há notas fiscais selecionadas.", "Informação",
                             MB_ICONINFORMATION);
    Abort();
  }
  if (Q_Empresa->FieldByName("CAMINHO_BASE")->IsNull()) {
    Application().MessageBox(
        "É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.",
        "Informação", MB_ICONINFORMATION);
    Abort();
  }
  if (MessageDlg("Deseja exportar o arquivo XML das Notas selecionadas?", mtConfirmation,
                 mbYesNo) != mrYes)
    Abort();
  const std::string base = Q_Empresa->FieldByName("CAMINHO_BASE")->AsString();
  // The company's folder is named by its CNPJ's digits, whatever else the
  // register holds, so that it can only be a folder inside the base.
  const std::string cnpj = SomenteNumeros(Q_Empresa->FieldByName("CGC")->AsString());
  if (cnpj.empty())
    Recusa("A empresa não possui CNPJ cadastrado para a pasta de exportação!", mtWarning);
  const int atual = Q_Nota_Entrada->RecNo();
  Q_Nota_Entrada->DisableControls();
  ScopeExit volta([&] {
    if (atual > 0) Q_Nota_Entrada->SetRecNo(atual);
    Q_Nota_Entrada->EnableControls();
  });
  for (Q_Nota_Entrada->First(); !Q_Nota_Entrada->Eof(); Q_Nota_Entrada->Next()) {
    if (Q_Nota_Entrada->FieldByName("CHECK")->AsString() == "1") {
      const std::string pasta = PathInside(
          base,
          cnpj + "/" +
              FormatDateTime("yyyy-mm", Q_Nota_Entrada->FieldByName("DATA_ENTRADA")->AsDateTime()));
      const std::string chave = SomenteNumeros(Q_Nota_Entrada->FieldByName("CHAVE")->AsString());
      const std::string arquivo = PathInside(pasta, "NF" + chave + ".xml", true);
      if (!ForceDirectories(pasta)) throw Exception("Não foi possível criar a pasta " + pasta);
      if (!FileExists(arquivo))
        WriteFileText(arquivo, Q_Nota_Entrada->FieldByName("DOWNLOAD")->AsString());
    }
    Q_Nota_Entrada->Edit();
    Q_Nota_Entrada->FieldByName("CHECK")->SetValue(0);
    Q_Nota_Entrada->Post();
  }
  Application().MessageBox("Arquivos exportados com sucesso no caminho \"" + base + "\"!",
                           "Informação", MB_ICONINFORMATION);
}

}  // namespace vorta
