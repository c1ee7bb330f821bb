// "&Importar": the checks, the note written in one transaction with what the
// save learns, and the hand-over of the new note to the incoming screens.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "incoming/DocumentosRelacionadosXML.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/TitulosImportacaoXML.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// The document's whole text is kept with the note it became.
constexpr const char* kSqlInsereNota = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,
   ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS,
   SENHA, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI,
   ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI, VALOR_IPI, FRETE, SITUACAO, VALOR_TRANSFERIDO,
   SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUMES,
   DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS,
   PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA,
   ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD,
   SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ORIGEM_FRETE,
   DESTINO_FRETE, ARQUIVO_XML)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA,
   :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS,
   :TOTAL_PRODUTOS, :SENHA, 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, :FRETE, 'A', 0,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO,
   :ESPECIE_VOLUMES, :DATA_LIVRO, :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0,
   :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0, :ID_MODELO_DOCUMENTO_EFD, NULL, 1,
   :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, :ORIGEM_FRETE, :DESTINO_FRETE, :ARQUIVO_XML)
)sql";

using Gravacao = GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Recusa(const std::string& Mensagem,
                                                      TWinControl* Foco, ModoRecusaXML Modo) {
  // A caller that drives the form unseen hears the refusal as its error.
  if (ImportacaoSilenciosa) throw Exception(Mensagem);
  if (Modo.Titulo)
    Application().MessageBox(Mensagem, Modo.Titulo, MB_OK | MB_ICONINFORMATION);
  else
    MessageDlg(Mensagem, Modo.Tipo, {mbOK});
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereAntesDaTransacao() {
  Gravacao::ConfereDatasECategoria(*this,
                                   " - Operação não realizada! Data Entrada deve ser informada");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereNaTransacao(std::vector<Linha>& linhas) {
  for (const Linha& l : linhas) {
    if (l.Agrupar()) continue;
    Gravacao::ConfereParas(*this, l);
    validaCfopPorOrigem(l.S("CfopDe"), l.S("CfopPara"));
    if (Trim(l.S("CfopPara")).size() < 4)
      Recusa(" - O Campo CFOP Para " + l.S("CfopPara") + " não pode ser menor que 4 dígitos.",
             nullptr, {nullptr, mtWarning});
  }
  geraDistribuicaoCustoOrdemCompra();
  // The distribution and the titles need only agree with the items in
  // whole units: a supplier's rounding of a few cents does not stop the
  // note.
  Gravacao::ConfereDistribuicaoDireta(
      *this, linhas, false,
      [](const std::string& material, double, double) {
        return "Valor da Distribuição Financeira não confere com os itens da nota. Item:" +
               material;
      },
      true);
  // A title the clerk added is paid as he typed it: one left at 0,00 would
  // become a payable of nothing.
  for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
    if (Centavos(RxMTitulos->FieldByName("Valor")->AsFloat()) == 0)
      Recusa(" - Existe título sem valor informado.", nullptr, {"Títulos"});
  Gravacao::ConfereTitulos(*this, " - Valor dos Títulos não confere com os itens da nota.", true);
  Gravacao::ConfereEntidade(*this,
                            "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar "
                            "o Cadastro de Entidades! ");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaCfopPorOrigem(const std::string& CfopDe,
                                                                   const std::string& CfopPara) {
  // A CFOP that is no number is the clerk's typing error: the conversion
  // error stops the action.
  const std::string de = IntToStr(static_cast<int64_t>(StrToFloat(Trim(CfopDe))));
  const std::string para = IntToStr(static_cast<int64_t>(StrToFloat(Trim(CfopPara))));
  const char* fim = nullptr;
  char exigido = 0;
  switch (de[0]) {
    case '5':
      exigido = '1';
      fim = "Dentro do Estado";
      break;
    case '6':
      exigido = '2';
      fim = "Fora do Estado";
      break;
    case '7':
      exigido = '3';
      fim = "em Exportação";
      break;
    default:
      return;
  }
  if (para[0] == exigido) return;
  Recusa("O CFOP informado " + CfopPara +
             " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
             "utilização " +
             fim + "! Por favor, verifique!",
         nullptr, {nullptr, mtWarning});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(TObject*) {
  // The category typed and not yet left builds the lines on its exit.
  ExecutaOnExit();
  geraCustoMedio = false;
  if (CategoriaDigitada() != 0) SeqCategoriaEntrada = Variant(CategoriaDigitada());
  ConfereAntesDaTransacao();
  // A caller that holds a transaction keeps it: the note is whole in it or
  // not there at all. A check that refused has shown its box; the import
  // then fails as any failure does.
  try {
    Gravacao::GravaNaTransacao(*this);
  } catch (const Exception& e) {
    throw Exception("Importação não realizada!\r\r" + e.Message());
  }
  NotaImportadaXML = true;
  // The note is saved: the source file goes to its backup folder only now,
  // and nothing that follows can undo the import or report it as failed.
  try {
    // Only the file the source dialog read for this form: a form driven by
    // another caller leaves the dialog's last file alone.
    if (F_Dados_XML_Novo && Owner() == F_Dados_XML_Novo) F_Dados_XML_Novo->moverXML();
    atualizaTelasNotaEntrada();
  } catch (const Exception& e) {
    const std::string aviso =
        "Documento " + NumeroNota + " - Dados Importados com sucesso, mas: " + e.Message();
    if (ImportacaoSilenciosa) throw Exception(aviso);
    MessageDlg(aviso, mtWarning, {mbOK});
    Close();
    return;
  }
  if (!ImportacaoSilenciosa) {
    Application().MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.",
                             "Informação", MB_OK | MB_ICONINFORMATION);
    if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->B_AlteraClick(this);
  }
  Close();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaNota(std::vector<Linha>& linhas) {
  sequencialNota_ = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
  SequenceNotaEntradaImportacao = sequencialNota_;
  GravaCabecalho();
  Gravacao::GravaItens(*this, linhas, vTipoDocumento == "CTe");
  // The items' tax lines are written with them, so that no screen finds
  // the new note's items without their lines.
  RegeraTributacaoNotaEntrada(Variant(sequencialNota_));
  GravaDistribuicao(linhas);
  GravaOrdensCompra();
  GravaTitulos();
  GravaDocumentosRelacionados();
  RecebeOrdensETransferencias();
  atualizaDadosCustoMedioUnitario();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaCabecalho() {
  const bool cte = vTipoDocumento == "CTe";
  CabecalhoNotaXML c;
  c.Sequencial = sequencialNota_;
  c.Devolucao = Devolucao();
  c.Cliente = codCliente;
  c.Especie = EspecieNotaXML(Especie);
  c.FretePorConta = cte;
  c.TotalProdutos = cte ? 0.0 : ValorTextoXML(TotalProdutos);
  c.ValorServico = cte ? ValorTextoXML(valorServico) : 0.0;
  c.ValorIPI = ValorIPINota;
  ParametrosNotaXML p = Gravacao::ParametrosCabecalho(*this, c);
  Gravacao::AcrescentaModeloEFrete(*this, p);
  ExecutaSQL(kSqlInsereNota, p);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaDistribuicao(const std::vector<Linha>& linhas) {
  Gravacao::GravaDistribuicao(*this, linhas);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaTitulos() {
  // This layout generation falls back on the company's payables parameter
  // for the local company when the user has none of his own.
  GravaTitulosNotaXML(*RxMTitulos, CodigoEmpresa, sequencialNota_, NumeroNota,
                      StrToDate(edt_Data->Text()), EmpresaLocalXML::DoUsuarioOuParametros,
                      [this](const std::string& mensagem) { Recusa(mensagem, nullptr); });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaOrdensCompra() {
  std::vector<std::pair<double, double>> ordens;
  for (const std::string& linha : Memo_OrdemCompra->Lines.Items()) {
    const std::string texto = Trim(linha);
    if (texto.empty()) continue;
    // Each line names its order as year/number; a line that names no
    // order links nothing.
    const std::size_t barra = texto.find('/');
    if (barra == std::string::npos) continue;
    ordens.emplace_back(StrToFloatDef(Trim(texto.substr(0, barra)), 0),
                        StrToFloatDef(Trim(texto.substr(barra + 1)), 0));
  }
  // Two items naming one order list it twice: it is delivered once.
  VinculaOrdensCompraXML(sequencialNota_, ordens);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaDocumentosRelacionados() {
  if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
      q_CategoriaEntrada->FieldByName("RELACIONAR_DOCUMENTOS")->AsInteger() != 1)
    return;
  GravaDocumentosRelacionadosXML(*RxMemoryDocRelacionados, CodigoEmpresa, sequencialNota_, false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaDadosCustoMedioUnitario() {
  if (!geraCustoMedio || !F_Nota_Entrada_Novo || !F_Nota_Entrada_Detalhe_Novo ||
      !F_Nota_Entrada_Detalhe_Item_Novo)
    return;
  AtualizaCustoMedioXML(this, CodigoEmpresa, sequencialNota_);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaTelasNotaEntrada() {
  if (!F_Nota_Entrada_Novo) return;
  if (!ImportacaoSilenciosa) pnlGerandoNota->Show();
  ScopeExit esconde([this] { pnlGerandoNota->Hide(); });
  // The list is prepared again, on its notes tab, before it shows the new
  // note alone; a list that drives this form unseen keeps its own tab.
  if (!ImportacaoSilenciosa) F_Nota_Entrada_Novo->FormShow(this);
  ReabreNotaNaListaXML(CodigoEmpresa, sequencialNota_);
  if (!F_Nota_Entrada_Detalhe_Novo) return;
  F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao = sequencialNota_;
  F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia = 0;
  TQuery* notas = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  if (!notas->IsEmpty())
    F_Nota_Entrada_Detalhe_Novo->HabilitaFornecedorOuCliente(
        static_cast<int>(ValorOuZero(notas->FieldByName("DEVOLUCAO")->Value())));
}

}  // namespace vorta
