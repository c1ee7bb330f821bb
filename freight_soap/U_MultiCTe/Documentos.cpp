// The notes' NF-e given to the platform and linked to the load and order,
// the CT-e and MDF-e fetched back with their PDFs, and those PDFs shown or
// printed.
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "freight_soap/Contratos/Catalogo.h"
#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/U_MultiCTe/Comum.h"
#include "freight_soap/WSCTe/WSCTe.h"
#include "freight_soap/WSMDFe/WSMDFe.h"
#include "freight_soap/WSNFe/WSNFe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

const char* const kSqlArquivoNFe = R"sql(
SELECT NF.ARQUIVO_NFE, NVL(NF.NUMERO_DOCUMENTO, NF.NUMERO) NUMERO_DOCUMENTO
  FROM VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

const char* const kSqlGravaCTe = R"sql(
UPDATE VORTA_VEN.ITEM_MULTICTE
   SET CTE_NUMERO = :CTE_NUMERO, CTE_SERIE = :CTE_SERIE, CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO,
       CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO, CTE_SITUACAO = :CTE_SITUACAO, CTE_XML = :CTE_XML,
       CTE_PDF = :CTE_PDF
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO
)sql";

const char* const kSqlGravaMDFe = R"sql(
UPDATE VORTA_VEN.ROMANEIO_MULTICTE
   SET MDFE_NUMERO = :MDFE_NUMERO, MDFE_SERIE = :MDFE_SERIE, MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO,
       MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO, MDFE_SITUACAO = :MDFE_SITUACAO, MDFE_PDF = :MDFE_PDF
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO
)sql";

const char* const kSqlPDFCTe = R"sql(
SELECT I.CTE_PDF ARQUIVO, 'CTe_' || I.CTE_NUMERO NOME_ARQUIVO
  FROM VORTA_VEN.ITEM_MULTICTE I
 WHERE I.ID_ITEM_MULTICTE = :ID_DOCUMENTO
)sql";

const char* const kSqlPDFMDFe = R"sql(
SELECT RM.MDFE_PDF ARQUIVO, 'MDFe_' || RM.MDFE_NUMERO NOME_ARQUIVO
  FROM VORTA_VEN.ROMANEIO_MULTICTE RM
 WHERE RM.ID_ROMANEIO_MULTICTE = :ID_DOCUMENTO
)sql";

const char* const kNenhumCTe =
    "Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe";

// The CT-e situation letter of a SituacaoCTeSefaz value (empty: none).
std::string LetraCTe(const std::string& s) {
  if (s == "Autorizada") return "A";
  if (s == "Cancelada" || s == "Inutilizada" || s == "AnuladoGerencialmente") return "C";
  if (s == "Denegada") return "G";
  if (s == "Rejeitada" || s == "Anulado") return "R";
  if (s == "Enviada") return "T";
  if (s == "EmDigitacao") return "I";
  for (const char* p : {"Pendente", "EmCancelamento", "EmInutilizacao", "AguardandoAssinatura",
                        "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao",
                        "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA"})
    if (s == p) return "P";
  return {};
}

std::string LetraMDFe(const std::string& s) {
  if (s == "EmDigitacao" || s == "Rejeicao") return "D";
  if (s == "Autorizado" || s == "Encerrado") return "A";
  if (s == "Cancelado") return "C";
  for (const char* p :
       {"Todos", "Pendente", "Enviado", "EmEncerramento", "EmCancelamento", "EmitidoContingencia",
        "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"})
    if (s == p) return "P";
  return {};
}

// The bytes of a document's Base64 PDF.
Variant PDF(const std::string& base64) {
  if (base64.empty()) return Variant();
  const std::string bytes = Base64Decode(base64);
  return Variant(Bytes(bytes.begin(), bytes.end()));
}

// The day of a document's emission, a date and time the platform writes as
// text. A document still being issued has none yet and is kept without it; a
// text that is not a date refuses the whole page, naming the document.
Variant Dia(const std::string& texto, const std::string& documento) {
  if (Trim(texto).empty()) return Variant();
  TDateTime emissao;
  if (!TryStrToDateTime(texto, emissao))
    throw Exception(documento + ": DataEmissao '" + texto + "' não é uma data e hora válida");
  return Variant(DateOf(emissao));
}

}  // namespace

std::string TF_MultiCTe::EnviaXMLNFe(const Variant& pedido, const Variant& idNotaFiscal) {
  auto nota = AbreQuery(kSqlArquivoNFe, {{"ID_NOTA_FISCAL", idNotaFiscal}});
  nota->SetFieldType("ARQUIVO_NFE", ftBlob);
  const Bytes arquivo = nota->FieldByName("ARQUIVO_NFE")->Value().AsBytes();
  const std::string numero = nota->FieldByName("NUMERO_DOCUMENTO")->AsString();
  if (arquivo.empty()) throw Exception("Não encontrado o Arquivo XML para a NFe: " + numero);
  // The platform takes the file as UTF-16 code units, low byte first.
  const std::u16string texto =
      Utf8ToUtf16(TextFileToUtf8(std::string(arquivo.begin(), arquivo.end())));
  std::string corpo;
  corpo.reserve(texto.size() * 2);
  for (char16_t c : texto) {
    corpo += static_cast<char>(c & 0xFF);
    corpo += static_cast<char>(c >> 8);
  }
  auto nfe = GetINFe(false, URLServico(1), CriaClienteSOAP());
  std::unique_ptr<TRemotable> resposta = nfe->EnviarArquivoXMLNFe(corpo);
  const TRetornoMultiCTe r(*resposta);
  // 500 is the platform's answer for a file it already keeps: its token
  // comes back as usual, nothing to log or store.
  if (r.Codigo == 500) return resposta->Texto("Objeto");
  const std::string chave = FloatToStr(ValorOuZero(idNotaFiscal));
  const std::string descricao = "EnviarArquivoXMLNFe: Romaneio(" + FloatToStr(SequencialRomaneio) +
                                ") Nota Fiscal(" + numero + ")";
  if (!r.Entre(0, 299)) {
    GravaLogIntegracao("EnviarArquivoXMLNFe", chave, descricao, r.ParaLog(false), true);
    r.Falha();
  }
  GravaLogIntegracao("EnviarArquivoXMLNFe", chave, descricao, r.ParaLog(true), false);
  exibirLog("Envio do XML da NFe: " + numero + " realizado com sucesso!", clGreen);
  const std::string token = resposta->Texto("Objeto");
  Q_ItemMultiCTe->Close();
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  Q_ItemMultiCTe->Open();
  if (!Q_ItemMultiCTe->IsEmpty()) {
    Q_ItemMultiCTe->Edit();
    Q_ItemMultiCTe->FieldByName("TOKEN_NF")->SetValue(Variant(token));
    Q_ItemMultiCTe->Post();
  }
  return token;
}

void TF_MultiCTe::IntegraNotaFiscal(const TRemotable& protocolo, const std::string& token,
                                    const Variant& pedido) {
  auto nfe = GetINFe(false, URLServico(1), CriaClienteSOAP());
  auto tokenNF = NovoContrato("NFe", "TokenNF2");
  tokenNF->SetTexto("Token", token);
  tokenNF->SetEnum("TipoNotaFiscalIntegrada", "Faturamento");
  std::vector<TSoapValor> tokens;
  tokens.push_back(TSoapValor::Objeto(std::move(tokenNF)));
  std::unique_ptr<TRemotable> resposta = nfe->IntegrarNotasFiscais(protocolo, std::move(tokens));
  const TRetornoMultiCTe r(*resposta);
  const std::string descricao = "IntegrarNotasFiscais: Romaneio(" + FloatToStr(SequencialRomaneio) +
                                ") Pedido(" + IntToStr(ProtocoloDe(pedido)) +
                                ") Protocolo Integracao (" +
                                IntToStr(protocolo.Inteiro("protocoloIntegracaoPedido")) + ")";
  const std::string chave = IntToStr(ProtocoloDe(pedido));
  if (!r.Entre(200, 299) && r.Codigo != 500) {
    GravaLogIntegracao("IntegrarNotasFiscais", chave, descricao, r.ParaLog(false), true);
    r.Falha();
  }
  GravaLogIntegracao("IntegrarNotasFiscais", chave, descricao, r.ParaLog(true), false);
  exibirLog("Token NFe integrado com sucesso!", clGreen);
  Q_ItemMultiCTe->Close();
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  Q_ItemMultiCTe->Open();
  Q_ItemMultiCTe->Edit();
  Q_ItemMultiCTe->FieldByName("INTEGRADO")->SetValue(Variant(1));
  Q_ItemMultiCTe->Post();
}

void TF_MultiCTe::BuscaCTesCarga() {
  try {
    BuscaCTes();
  } catch (...) {
    B_LocalizaClick(B_Localiza);
    throw;
  }
  B_LocalizaClick(B_Localiza);
}

void TF_MultiCTe::BuscaCTes() {
  exibirLog("Iniciando Busca de CTEs por Carga.", clBlack);
  exibirLog(" ", clBlack);
  const Variant protocolo = Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  auto cte = GetICTe(false, URLServico(2), CriaClienteSOAP());
  std::unique_ptr<TRemotable> resposta = cte->BuscarCTesPorCarga(
      static_cast<int>(ProtocoloDe(protocolo)), "Todos", 0, Q_NotasFiscais->RecordCount());
  const TRetornoMultiCTe r(*resposta);
  const std::string chave = FloatToStr(SequencialRomaneio);
  const std::string descricao = "BuscarCTesPorCarga: Romaneio(" + chave +
                                ") Protocolo Integracao (" + IntToStr(ProtocoloDe(protocolo)) + ")";
  if (!r.Entre(0, 299)) {
    GravaLogIntegracao("BuscarCTesPorCarga", chave, descricao, r.ParaLog(false), true);
    r.Falha();
  }
  const TRemotable& pagina = ObjetoDaResposta(*resposta, "BuscarCTesPorCarga");
  // Read whole before anything is stored: a page that cannot be read leaves
  // the link rows as they were.
  struct CTe {
    std::vector<std::pair<std::string, Variant>> valores;
  };
  std::vector<CTe> lidos;
  for (const TSoapValor& item : pagina.Lista("Itens")) {
    const TRemotable* c = item.AsObjeto();
    if (!c) continue;
    const std::vector<TSoapValor>& pedidos = c->Lista("ProtocolosDePedidos");
    if (pedidos.empty()) continue;  // no order protocol: no row to put it on
    const std::string xml = c->Texto("XML");
    const int64_t numero = c->Inteiro("Numero");
    lidos.push_back(
        {{{"CTE_NUMERO", Variant(numero)},
          {"CTE_SERIE", Variant(IntToStr(c->Inteiro("Serie")))},
          {"CTE_CHAVE_ACESSO", Variant(c->Texto("Chave"))},
          {"CTE_DATA_EMISSAO", Dia(c->Texto("DataEmissao"), "CTe " + IntToStr(numero))},
          {"CTE_SITUACAO", Variant(LetraCTe(c->NomeEnum("SituacaoCTeSefaz")))},
          {"CTE_XML", xml.empty() ? Variant() : Variant(Cp1252ToUtf8(Utf8ToCp1252(xml)))},
          {"CTE_PDF", PDF(c->Texto("PDF"))},
          {"PROTOCOLO_INTEGRACAO", Variant(IntToStr(pedidos.front().AsInteiro()))}}});
  }
  // The answer carries the PDFs: the log keeps none.
  FXMLResponse.clear();
  GravaLogIntegracao("BuscarCTesPorCarga", chave, descricao, r.ParaLog(true), false);
  exibirLog("Busca de CTEs por Carga realizada com sucesso!", clGreen);
  exibirLog(" ", clBlack);
  NaTransacao(*Q_ItemMultiCTe->Database(), [&] {
    for (const CTe& c : lidos) ExecutaSQL(kSqlGravaCTe, c.valores);
  });
}

void TF_MultiCTe::BuscaMDFesCarga() {
  try {
    BuscaMDFes();
  } catch (...) {
    B_LocalizaClick(B_Localiza);
    throw;
  }
  B_LocalizaClick(B_Localiza);
}

void TF_MultiCTe::BuscaMDFes() {
  exibirLog("Iniciando Busca de MDFes por Carga.", clBlack);
  exibirLog(" ", clBlack);
  const Variant protocolo = Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  auto mdfe = GetIMDFe(false, URLServico(3), CriaClienteSOAP());
  std::unique_ptr<TRemotable> resposta = mdfe->BuscarMDFesPorCarga(
      static_cast<int>(ProtocoloDe(protocolo)), "PDF", 0, Q_NotasFiscais->RecordCount());
  const TRetornoMultiCTe r(*resposta);
  const std::string chave = FloatToStr(SequencialRomaneio);
  const std::string descricao = "BuscarMDFesPorCarga: Romaneio(" + chave +
                                ") Protocolo Integracao (" + IntToStr(ProtocoloDe(protocolo)) + ")";
  if (!r.Entre(0, 299)) {
    GravaLogIntegracao("BuscarMDFesPorCarga", chave, descricao, r.ParaLog(false), true);
    r.Falha();
  }
  const TRemotable& pagina = ObjetoDaResposta(*resposta, "BuscarMDFesPorCarga");
  std::vector<std::vector<std::pair<std::string, Variant>>> lidos;
  for (const TSoapValor& item : pagina.Lista("Itens")) {
    const TRemotable* m = item.AsObjeto();
    if (!m) continue;
    const int64_t numero = m->Inteiro("Numero");
    lidos.push_back(
        {{"MDFE_NUMERO", Variant(numero)},
         {"MDFE_SERIE", Variant(IntToStr(m->Inteiro("Serie")))},
         {"MDFE_CHAVE_ACESSO", Variant(m->Texto("Chave"))},
         {"MDFE_DATA_EMISSAO", Dia(m->Texto("DataEmissao"), "MDFe " + IntToStr(numero))},
         {"MDFE_SITUACAO", Variant(LetraMDFe(m->NomeEnum("StatusMDFe")))},
         {"MDFE_PDF", PDF(m->Texto("PDF"))},
         {"PROTOCOLO_INTEGRACAO", Variant(IntToStr(ProtocoloDe(protocolo)))}});
  }
  FXMLResponse.clear();
  GravaLogIntegracao("BuscarMDFesPorCarga", chave, descricao, r.ParaLog(true), false);
  exibirLog("Busca de MDFes por Carga realizada com sucesso!", clGreen);
  exibirLog(" ", clBlack);
  NaTransacao(*Q_RomaneioMultiCTe->Database(), [&] {
    for (const auto& valores : lidos) ExecutaSQL(kSqlGravaMDFe, valores);
  });
}

// ---- the PDFs -----------------------------------------------------------------------------

std::string TF_MultiCTe::SalvaPDFDocumento(const Variant& id, int tipo) {
  try {
    if (!DLLCarregavel("PDFSplitMerge.DLL") || !DLLCarregavel("pdfkit.dll"))
      if (!InstalaPDFSplitMerge(false)) throw Exception("PDFSplitMerge");
  } catch (const std::exception&) {
    throw Exception(
        "É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o "
        "Setor de T.I. ");
  }
  auto doc = AbreQuery(tipo == 0 ? kSqlPDFCTe : kSqlPDFMDFe, {{"ID_DOCUMENTO", id}});
  if (doc->IsEmpty()) return {};
  doc->SetFieldType("ARQUIVO", ftBlob);
  try {
    const std::string arquivo =
        Folders::TempFolder() + Trim(doc->FieldByName("NOME_ARQUIVO")->AsString()) + ".PDF";
    WriteFileBytes(arquivo, doc->FieldByName("ARQUIVO")->Value().AsBytes());
    return arquivo;
  } catch (const std::exception& e) {
    throw Exception(std::string("Falha ao gravar o arquivo PDF. ") + e.what());
  }
}

void TF_MultiCTe::AbrePDFDocumentos(int acao, int tipo) {
  std::vector<std::string> arquivos;
  if (tipo == 0) {
    if (QuantidadeSelecionada() == 0) throw Exception(kNenhumCTe);
    const int sel = Q_NotasFiscais->FieldByName("SEL")->Index();
    const int numero = Q_NotasFiscais->FieldByName("CTE_NUMERO")->Index();
    const int item = Q_NotasFiscais->FieldByName("ID_ITEM_MULTICTE")->Index();
    for (int recNo : cxGrid1DBBandedTableView1->DataRecNos()) {
      if (ValorOuZero(Q_NotasFiscais->RowValue(recNo, sel)) != 1 ||
          ValorOuZero(Q_NotasFiscais->RowValue(recNo, numero)) <= 0)
        continue;
      const std::string arquivo = SalvaPDFDocumento(Q_NotasFiscais->RowValue(recNo, item), 0);
      if (!arquivo.empty()) arquivos.push_back(arquivo);
    }
  } else {
    const std::string arquivo =
        SalvaPDFDocumento(Q_Romaneio->FieldByName("ID_ROMANEIO_MULTICTE")->Value(), 1);
    if (!arquivo.empty()) arquivos.push_back(arquivo);
  }
  if (arquivos.empty()) throw Exception("Nenhum arquivo pdf foi gerado.");
  const std::string mesclado = MesclaPDF(arquivos, "Merge.pdf");
  if (mesclado.empty()) throw Exception("Nenhum arquivo pdf foi gerado.");
  if (acao == 0)
    ImprimeArquivo(mesclado);
  else
    AbreArquivo(mesclado);
}

void TF_MultiCTe::btnVisualizaCTeClick(TObject*) {
  if (!btnVisualizaCTe->Enabled()) return;
  try {
    AbrePDFDocumentos(1, 0);
  } catch (const std::exception& e) {
    LogErro("Erro ao Visualizar CTe. (", e);
  }
}

void TF_MultiCTe::btnImprimeCTeClick(TObject*) {
  if (!btnImprimeCTe->Enabled()) return;
  try {
    AbrePDFDocumentos(0, 0);
  } catch (const std::exception& e) {
    LogErro("Erro ao Imprimir CTe. (", e);
  }
}

void TF_MultiCTe::btnVisualizaMDFeClick(TObject*) {
  if (!btnVisualizaMDFe->Enabled()) return;
  try {
    AbrePDFDocumentos(1, 1);
  } catch (const std::exception& e) {
    LogErro("Erro ao Visualizar MDFe. (", e);
  }
}

void TF_MultiCTe::btnImprimeMDFeClick(TObject*) {
  if (!btnImprimeMDFe->Enabled()) return;
  try {
    AbrePDFDocumentos(0, 1);
  } catch (const std::exception& e) {
    LogErro("Erro ao Imprimir MDFe. (", e);
  }
}

}  // namespace vorta
