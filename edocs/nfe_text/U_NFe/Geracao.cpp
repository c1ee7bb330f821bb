// The run: the requested notes, each note's text and stored copy, the file
// and the list of notes that made no text.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "edocs/nfe_text/U_NFe.h"
#include "edocs/nfe_text/U_NFe/Texto.h"
#include "edocs/nfe_text/U_NFe/Tipos.h"
#include "edocs/nfe_text/U_NFe_Msg.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

using namespace nfe_texto;

// Turns a list of requested note keys into one text file, stores a copy of each note's text in the
// database, and shows the user which notes made no text. gerarNFe puts the keys in in-list key 1
// before it opens the kind's query into Q_NF, then walks the rows and takes each note's text from
// RegistrosNota. In-list key 2 gathers the ids that must still be there when conferencia runs at
// the end. The emitter type steers the path: type 1 collects ids alone, and text, copies and file
// need type 2.
const char* const kParametros = R"sql(
SELECT P.PASTA_DESTINO_NFE, NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE,
       TRIM(P.IP_NFE) IP_NFE, TRIM(P.PORTA_NFE) PORTA_NFE,
       P.TIPO_EMISSOR, P.IMPRIME_DANFE_CONFERENCIA, P.EXIBE_VALOR_FRETE_NFE,
       P.EXIBE_PESO_NFE_SAIDA, P.EXIBE_PESO_NFE_ENTRADA, P.CASA_DECIMAL_PESO_NFE, P.IMPRIME_ICMS_FRETE_NOTA,
       P.UTILIZA_SELO_FISCAL,
       (SELECT MAX(CV.RECUPERA_IPI) FROM VORTA.CONFIG_VORTA CV) RECUPERA_IPI
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :EMPRESA
)sql";

// First half of a pair with kInsereCopiaEntrada. It changes no row when the note has no copy yet,
// and that is the case the insert then handles.
const char* const kAtualizaCopiaEntrada = R"sql(
UPDATE VORTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA
   SET NFE = :NFE, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = :USUARIO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// Selecting from DUAL under NOT EXISTS makes this a no-op when the update before it found a row,
// so gerarNFe can run both statements without looking at how many rows were changed.
const char* const kInsereCopiaEntrada = R"sql(
INSERT INTO VORTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NFE, DATA_CRIACAO,
                                                 USUARIO_CRIACAO)
SELECT :NOTA, :NFE, SYSDATE, :USUARIO FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA
                    WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA)
)sql";

// Same pair for outgoing notes. The bind names match those of the incoming pair, so one list of
// values serves either table; keep NFE, USUARIO and NOTA alike in all four statements.
const char* const kAtualizaCopia = R"sql(
UPDATE VORTA_MAT.ARQUIVO_TEXTO_NFE
   SET NFE = :NFE, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = :USUARIO
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

const char* const kInsereCopia = R"sql(
INSERT INTO VORTA_MAT.ARQUIVO_TEXTO_NFE (SEQUENCIAL_NOTA_SAIDA, NFE, DATA_CRIACAO,
                                         USUARIO_CRIACAO)
SELECT :NOTA, :NFE, SYSDATE, :USUARIO FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_MAT.ARQUIVO_TEXTO_NFE
                    WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)
)sql";

// Matches the code exactly and returns the address of the kind's own object. Comparisons such as
// tipo == &TipoFaturamento() depend on that address, so a copy of the kind would not do.
const TipoNota* TipoDaNota(const std::string& tpnf) {
  for (const TipoNota* t :
       {&TipoFaturamento(), &TipoAvulsa(), &TipoDevolucaoEntrada(), &TipoDevolucaoSaida(),
        &TipoFaturamentoEntrada(), &TipoEntradaSuprimento(), &TipoCooperados()})
    if (tpnf == t->codigo) return t;
  // An unlisted code gives null, which gerarNFe turns into an exception before it dereferences the
  // kind.
  return nullptr;
}

// Upper limit for one run: a request for 250 keys works on the first 200.
constexpr int kMaximoNotas = 200;
// RegistrosNota applies the same 4344 again, as a literal, after it joins the referenced notes.
// Change both together.
constexpr int kMaximoInfAdicional = 4344;

// For parts of a file name, not for a path, whose separators and drive colon would go too. "ANA/1"
// becomes "ANA1", so a user name cannot add a folder level.
std::string SemReservados(const std::string& s) {
  std::string r;
  for (char c : s)
    if (!std::strchr("\\/:*?\"<>|", c)) r += c;
  return r;
}

// The cast drops the fraction and does not round: 2.9 gives 2.
int Inteiro(const Variant& v) { return static_cast<int>(ValorOuZero(v)); }

// The first `n` characters (as the system counts them).
std::string Primeiros(const std::string& s, int n) { return Copy(s, 1, n); }

}  // namespace

namespace nfe_texto {

// The outer join keeps a note whose client is missing; CODIGO and NOME are then null. The four
// column names must match those of the incoming query, because gerarNFe reads both the same way.
const char* const kSqlNotaSaidaPedida = R"sql(
SELECT NS.NOTA_SAIDA NUMERO, NS.SERIE, C.CODIGO_CLIENTE CODIGO, C.RAZAO_SOCIAL NOME
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND NS.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// CODIGO here is the id of the entity behind the supplier, not the supplier's code. Both joins are
// outer, so a note without either still returns its number and series.
const char* const kSqlNotaEntradaPedida = R"sql(
SELECT NE.NOTA_ENTRADA NUMERO, NE.SERIE, EN.ID_ENTIDADE CODIGO, EN.NOME
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE EN
 WHERE F.CODIGO_FORNECEDOR (+) = NE.CODIGO_FORNECEDOR
   AND EN.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

}  // namespace nfe_texto

// lblBuscandoNFs gets no caption here because its wording depends on the number of notes, which
// gerarNFe knows at each run.
TF_NFe::TF_NFe(TComponent* owner) : TForm(owner) {
  Caption = " Nota Fiscal Eletrônica";
  lblBuscandoNFs = make<TLabel>(this, "lblBuscandoNFs", this);
  lblMontandoNFe = make<TLabel>(this, "lblMontandoNFe", this);
  lblMontandoNFe->Caption = "Montando estrutura do arquivo NFe";
  lblGravandoNFe = make<TLabel>(this, "lblGravandoNFe", this);
  lblGravandoNFe->Caption = "Gravando arquivo NFe";
  GaugeProgressao = make<TProgressBar>(this, "GaugeProgressao", this);
  Q_NF = QueryDaTela(this, "Q_NF");
  criaRelatorio();
}

// nronf holds the note keys and tpnf the code of the kind; nfini above -1 may replace note
// numbers, and funcaoEmissor 1 shows the progress window. An unknown kind, a blank folder or a
// failed write throws. The stored copies are written note by note, before the file is attempted.
void TF_NFe::gerarNFe(const std::vector<double>& nronf, int count, const std::string& tpnf,
                      double nfini, int funcaoEmissor) {
  // Cleared before anything can throw, so a failed run does not leave the path of an earlier file.
  ArquivoGerado.clear();
  const TipoNota* tipo = TipoDaNota(tpnf);
  if (!tipo) throw Exception("Tipo de nota inválido para o arquivo NF-e: " + tpnf);
  // Also keeps nronf[i] within bounds: count 5 with three keys gives 3.
  count = std::min({count, kMaximoNotas, static_cast<int>(nronf.size())});

  // The progress window.
  GaugeProgressao->Max = count;
  GaugeProgressao->Position = 0;
  lblBuscandoNFs->Caption =
      count < 2 ? "Buscando dados da Nota Fiscal" : "Buscando dados das Notas Fiscais";
  for (TLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->SetVisible(false);

  // The emitter parameters.
  Parametros p;
  std::string pasta, ip, porta;
  {
    auto q = AbreQuery(kParametros, {{"EMPRESA", EmpresaAtual()}});
    // Without a row for the company, p keeps its initial values and the folder, address and port
    // stay empty.
    if (!q->IsEmpty()) {
      pasta = q->FieldByName("PASTA_DESTINO_NFE")->AsString();
      ip = q->FieldByName("IP_NFE")->AsString();
      porta = q->FieldByName("PORTA_NFE")->AsString();
      p.ambiente = Inteiro(q->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->Value());
      p.tipoEmissor = Inteiro(q->FieldByName("TIPO_EMISSOR")->Value());
      p.imprimeConferencia = Inteiro(q->FieldByName("IMPRIME_DANFE_CONFERENCIA")->Value());
      p.exibeValorFrete = Inteiro(q->FieldByName("EXIBE_VALOR_FRETE_NFE")->Value());
      p.exibePesoSaida = Inteiro(q->FieldByName("EXIBE_PESO_NFE_SAIDA")->Value());
      p.exibePesoEntrada = Inteiro(q->FieldByName("EXIBE_PESO_NFE_ENTRADA")->Value());
      const Variant casas = q->FieldByName("CASA_DECIMAL_PESO_NFE")->Value();
      // Null has to be told apart from zero: null means 3 decimals, while a stored 0 is kept.
      p.casaDecimalPeso = casas.IsNull() ? 3 : Inteiro(casas);
      p.imprimeIcmsFrete = Inteiro(q->FieldByName("IMPRIME_ICMS_FRETE_NOTA")->Value());
      p.utilizaSeloFiscal = Inteiro(q->FieldByName("UTILIZA_SELO_FISCAL")->Value());
      p.recuperaIpi = Inteiro(q->FieldByName("RECUPERA_IPI")->Value()) == 1;
    }
  }

  // The requested notes, with what the user is told of those that make no text.
  struct Pedida {
    // Later compared with == against the keys read from Q_NF. Whole numbers are exact in a double
    // up to 2^53, so sequence keys match.
    double chave;
    std::string nota, serie, destinatario;
  };
  std::vector<Pedida> pedidas;
  // Keys left from an earlier run would otherwise be selected along with these.
  LimpaClausulaIn(1);
  for (int i = 0; i < count; ++i) {
    InsereClausulaIn(1, Variant(nronf[i]));
    auto q = AbreQuery(tipo->sqlPedida, {{"NOTA", Variant(nronf[i])}});
    // A key without a note row stays in the in-list but has no entry in pedidas, so it is absent
    // from the closing list too.
    if (q->IsEmpty()) continue;
    std::string serie = q->FieldByName("SERIE")->AsString();
    if (serie.size() < 3) serie = std::string(3 - serie.size(), '0') + serie;
    // Number 123 of series "1" is shown as 000000123 and 001; the 40 characters include the code
    // and the dash.
    pedidas.push_back({nronf[i],
                       Zeros(FormatFloat("0", ValorOuZero(q->FieldByName("NUMERO")->Value())), 9),
                       serie,
                       Primeiros(q->FieldByName("CODIGO")->AsString() + " - " +
                                     q->FieldByName("NOME")->AsString(),
                                 40)});
  }

  // The notes the kind's query reads.
  Q_NF->Close();
  Q_NF->SQL.SetText(tipo->sqlNotas);
  lblBuscandoNFs->SetVisible(true);
  lblBuscandoNFs->Font.Bold = true;
  // Lets the bold label paint before Open blocks the thread.
  Application().ProcessMessages();
  Passo(" - Erro ao selecionar os dados da(s) nota(s): ", [&] { Q_NF->Open(); });

  // Each note's records and stored copy.
  std::vector<double> lidas;
  // Starting values that the first note replaces: numbers 120 and 118 end as menor 118 and maior
  // 120.
  double menor = 999999999, maior = 0;
  int quantidade = 0;
  std::string arquivo, sufixo;
  if (!Q_NF->IsEmpty()) {
    if (funcaoEmissor == 1) {
      SetVisible(true);
      lblBuscandoNFs->Font.Bold = false;
      lblMontandoNFe->SetVisible(true);
      lblMontandoNFe->Font.Bold = true;
    }
    LimpaClausulaIn(2);
    for (Q_NF->First(); !Q_NF->Eof(); Q_NF->Next()) {
      // A note printed before it had an NF-e has no id: it still gets its
      // text, it just has nothing for the web emitter.
      const Variant idNota = Q_NF->FieldByName("ID_NOTA_FISCAL")->Value();
      if (!idNota.IsNull()) InsereClausulaIn(2, idNota);
      // Placed after the insert into key 2, because emitter type 1 needs the ids but no count,
      // text or copy.
      if (p.tipoEmissor == 1) continue;
      GaugeProgressao->Position = GaugeProgressao->Position + 1;
      ++quantidade;
      const double chave = Q_NF->FieldByName("SEQUENCIAL_NOTA")->AsFloat();
      lidas.push_back(chave);
      std::string informacoes =
          Passo(" - Erro ao selecionar as informações adicionais da nota: ",
                [&] { return tipo->informacoes ? tipo->informacoes(*Q_NF) : std::string(); });
      informacoes = Primeiros(informacoes, kMaximoInfAdicional);
      double nNF = Q_NF->FieldByName("nNF")->AsFloat();
      // Post-increment: with nfini 500 the first note becomes 500 and the next 501. nfini is a
      // by-value parameter, so the caller's number does not move.
      if (tipo == &TipoFaturamento() && nfini > -1 && p.ambiente == 2) nNF = nfini++;
      if (p.tipoEmissor != 2) continue;
      menor = std::min(menor, nNF);
      maior = std::max(maior, nNF);
      const std::string texto =
          TiraCaracteresEspeciais(RegistrosNota(*tipo, *Q_NF, p, nNF, informacoes));
      Passo(" - Erro ao registro de log: ", [&] {
        // The copy is a complete one-note text with its own heading, while arquivo collects the
        // records bare and gets a single heading at the end.
        const std::string copia = "NOTA FISCAL|1|\r" + texto;
        const std::vector<std::pair<std::string, Variant>> valores = {
            {"NFE", Variant(copia)},
            {"USUARIO", Variant(UsuarioAtual())},
            {"NOTA", Variant(chave)}};
        // Update first, then insert, as one unit for this note; saida chooses the table.
        NaTransacao(*DataModule_Library->Database1, [&] {
          ExecutaSQL(tipo->saida ? kAtualizaCopia : kAtualizaCopiaEntrada, valores);
          ExecutaSQL(tipo->saida ? kInsereCopia : kInsereCopiaEntrada, valores);
        });
      });
      arquivo += texto;
      // The last note that has a romaneio names the file; notes without one leave the earlier
      // suffix in place.
      if (!Q_NF->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull())
        sufixo = "(Romaneio_" + Q_NF->FieldByName("SEQUENCIAL_ROMANEIO")->AsString() + ")";
    }
  }

  // The file.
  lblMontandoNFe->Font.Bold = false;
  lblGravandoNFe->SetVisible(true);
  lblGravandoNFe->Font.Bold = true;
  if (p.tipoEmissor == 2 && quantidade > 0) {
    // Notes 118 to 120 by user ANA give NFe_118-120_ANA_ followed by the server's date and time;
    // "nn" stands for minutes.
    const std::string nome = "NFe_" + FormatFloat("0", menor) + "-" + FormatFloat("0", maior) +
                             "_" + SemReservados(UsuarioAtual()) + "_" +
                             FormatDateTime("ddmmyyyyhhnnss", DataHoraServidor()) +
                             SemReservados(sufixo) + ".txt";
    // Without a folder the name alone would land wherever the process runs.
    if (Trim(pasta).empty())
      throw Exception("Não foi possível criar o arquivo " + nome +
                      ": a pasta de destino do arquivo NF-e não está informada nos parâmetros.");
    const std::string caminho = (std::filesystem::path(pasta) / nome).string();
    // The count in the heading must equal the number of notes joined in arquivo. Conversion to
    // code page 1252 is done once here; the stored copies do not pass through it.
    const std::string conteudo =
        Utf8ToCp1252("NOTA FISCAL|" + std::to_string(quantidade) + "|\r" + arquivo);
    // Binary mode keeps the bytes as built, with no line-end translation.
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    if (!f)
      throw Exception("Não foi possível criar o arquivo " + caminho + ": " + std::strerror(errno));
    f.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
    // Closing before the test matters: buffered bytes are flushed here, so a full disk may show up
    // in the stream state no sooner.
    f.close();
    if (!f)
      throw Exception(" - Erro ao salvar o arquivo: " + nome + "\r" + "Verifique se o caminho " +
                      pasta + " está acessível.\r" + std::strerror(errno));
    // Set after the write has succeeded, so a non-empty value names a finished file.
    ArquivoGerado = caminho;
    MessageDlg("Arquivo " + nome + " gerado com sucesso!\rSalvo em: " + pasta, mtInformation,
               {mbOK});
  }
  lblGravandoNFe->Font.Bold = false;

  // The requested notes that made no text.
  if (p.tipoEmissor == 2) {
    // Restricted to type 2: type 1 adds nothing to lidas, so every entry in pedidas would be
    // listed as missing.
    std::vector<std::array<std::string, 4>> matriz;
    for (const Pedida& n : pedidas)
      if (std::find(lidas.begin(), lidas.end(), n.chave) == lidas.end())
        matriz.push_back({FormatFloat("0", n.chave), "Nota: " + n.nota, "Série: " + n.serie,
                          "Destinatário: " + n.destinatario});
    if (!matriz.empty()) {
      Owned<TF_NFe_Msg> msg(make<TF_NFe_Msg>(this, "F_NFe_Msg"));
      msg->preencher_grid(matriz, static_cast<int>(matriz.size()));
      msg->ShowModal();
    }
  }

  // Key 2 lives for the run only, whatever the conference copy does.
  Close();
  ScopeExit chave2([] { LimpaClausulaIn(2); });
  // Runs for every emitter type, with key 2 still filled; the guard above empties it even if this
  // call throws.
  conferencia(funcaoEmissor, p.tipoEmissor, p.imprimeConferencia, ip, porta);
}

}  // namespace vorta
