/*
 * Reads the company's manager settings from the database, builds a connection from them, asks the
 * manager for the address of the printed note, then downloads the PDF and opens it. Each step
 * feeds the next, so a failure ends the call before a file is opened.
 */
#include "incoming/DanfeImportacaoXML.h"

#include "edocs/console/ManagerEdoc.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

// Both tables are joined without an outer join, so a company missing from either one yields no
// row.
constexpr const char* kSqlManager = R"sql(
SELECT P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_USUARIO, P.XML_SENHA, P.EDOC_DELIMITADOR,
       VORTA.SO_NUMERO(E.CGC) CNPJ
  FROM VORTA_NFE.PARAMETROS P, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

void VisualizaDanfeXML(double Empresa, const std::string& Chave) {
  // The company's document manager, whatever way the document reached the
  // clerk: by key from the manager or from a file.
  auto p = AbreQuery(kSqlManager, {{"CODIGO_EMPRESA", Variant(Empresa)}});
  if (p->IsEmpty())
    throw Exception("Parâmetros do gerenciador de documentos não cadastrados para a empresa.");
  auto campo = [&](const char* c) { return p->FieldByName(c)->AsString(); };
  TManagerEdoc::Conexao conexao;
  std::string host = campo("XML_HOST");
  // Must run before the prefix is cut off below, as the prefix is all that tells the protocol. A
  // host stored without one gets http.
  conexao.Protocolo = LowerCase(host.substr(0, 8)) == "https://" ? "https" : "http";
  for (const char* prefixo : {"https://", "http://"})
    if (LowerCase(host.substr(0, std::string(prefixo).size())) == prefixo)
      host = host.substr(std::string(prefixo).size());
  conexao.Host = host;
  conexao.Porta = campo("XML_PORTA");
  conexao.Grupo = campo("XML_GRUPO");
  conexao.Usuario = campo("XML_USUARIO");
  conexao.Senha = campo("XML_SENHA");
  conexao.Cnpj = campo("CNPJ");
  conexao.Delimitador = campo("EDOC_DELIMITADOR").empty() ? "|" : campo("EDOC_DELIMITADOR");
  TManagerEdoc manager;
  manager.Configura(conexao);
  // The file takes the key's digits only: the typed text never names a
  // path of its own.
  const std::string chave = SomenteNumeros(Chave);
  const std::string endereco =
      manager.Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + CodificaURL(chave) + "&Url=1");
  // Checked before use, since the same answer serves as the download address.
  manager.validaException(endereco);
  const std::string arquivo = PathInside(Folders::TempFolder(), chave + ".pdf", true);
  manager.Baixa(Trim(endereco), arquivo);
  AbreArquivo(arquivo);
}

}  // namespace vorta
