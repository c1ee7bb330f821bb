/*
 * Opens the title queries, cuts the amount in words and writes the text file for the duplicata
 * layouts. The working data lives on the form, not here: its queries, its file stream F, and the
 * strings extenso and texto1 to texto3, which each new amount overwrites. A text-file layout
 * builds an ArquivoDuplicata, opens its query and calls ImprimeDuplicatasEmArquivo, which takes
 * the rows one by one and sends the file once at the end. The positioned layouts borrow the date
 * and amount helpers and drive the printer component themselves.
 */
#include "layouts/bancos/DuplicataImpressa.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/ImpressaoTexto.h"
#include "platform/report/Extenso.h"

namespace vorta {

namespace {

// The test on 'G' makes the change one way: a second run over a title already at 'I' updates no
// row.
inline constexpr const char* kSqlMarcaDuplicataImpressa = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER SET situacao_duplicata = 'I' WHERE SEQUENCIAL_TITULO_RECEBER = :p_sequencial_titulo_receber AND situacao_duplicata = 'G'
)sql";

// The order matters because the caller reads just the first row: with several notes listed, the
// lowest nota_saida decides the shipment.
inline constexpr const char* kSqlRomaneioDasNotas = R"sql(
SELECT SEQUENCIAL_ROMANEIO FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY NOTA_SAIDA
)sql";

void AbreSobreABase(TF_Nota_Faturada& f, const std::string& Base) {
  TQuery& q = *f.Q_Impressao_Duplicata;
  q.Close();
  q.SQL.Clear();
  // The text is rebuilt on each opening because ReabreCom may have left a layout's own statement
  // in this same query. Base must end inside its WHERE clause and have no ORDER BY, since a
  // condition beginning with "and" and then the order are appended to it.
  q.SQL.SetText(Base);
  q.SQL.Add(
      "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0) ");
  q.SQL.Add("order by nf.nota_saida");
  q.Open();
}

}  // namespace

TQuery& ReabreCom(TQuery& q, const std::string& SQL) {
  q.Close();
  q.SQL.Clear();
  q.SQL.SetText(SQL);
  q.Open();
  q.First();
  return q;
}

bool RomaneioComissionado(TF_Nota_Faturada& f) {
  TQuery& q = *f.Q_VerificaVazodazo;
  q.Close();
  // The shipment is the query's one parameter: the current invoiced note's,
  // or, where the list was never opened (the stand-alone note's duplicata),
  // the listed note's own.
  Variant romaneio;
  if (f.Q_Nota_Fiscal->Active()) {
    romaneio = f.Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  } else {
    Owned<TQuery> nota = AbreQuery(kSqlRomaneioDasNotas);
    if (!nota->IsEmpty()) romaneio = nota->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  }
  q.Params[0].SetValue(romaneio);
  q.Open();
  return q.FieldByName("QUANTIDADE")->AsFloat() > 0;
}

TQuery& AbreDuplicatasDasNotas(TF_Nota_Faturada& f) {
  AbreSobreABase(f, f.sql_impressao_duplicata);
  // Both statements run on this one query object, so the reference stays valid when the fallback
  // reopens it. RomaneioComissionado is asked only after the first opening has found no row.
  TQuery& q = *f.Q_Impressao_Duplicata;
  // The notes without titles stand in for this run only: the form's own
  // statement stays, so the next run lists the titles again.
  if (q.IsEmpty() && RomaneioComissionado(f)) AbreSobreABase(f, f.Q_DuplicataSemTitulo->SQL.Text());
  q.First();
  return q;
}

void ExtensoEmLinhas(TF_Nota_Faturada& f, double Valor) {
  f.Extenso1->Value = Valor;
  f.extenso = f.Extenso1->Text();
  // Copy counts from 1, so the slices cover characters 1-90, 91-180 and 181-270. A text of 200
  // characters leaves 20 in texto3, and whatever lies past 270 is dropped.
  f.texto1 = Copy(f.extenso, 1, 90);
  f.texto2 = Copy(f.extenso, 91, 90);
  f.texto3 = Copy(f.extenso, 181, 90);
}

void ExtensoPreenchido(TF_Nota_Faturada& f, double Valor) {
  f.Extenso1->Value = Valor;
  // Three slices of 43 need 129 characters; the blank and 135 asterisks make 136 on their own, so
  // the slices are full however short the words are.
  f.extenso = Trim(f.Extenso1->Text()) + " " + ReplicaCaracter(u'*', 135);
  f.texto1 = Copy(f.extenso, 1, 43);
  f.texto2 = Copy(f.extenso, 44, 43);
  f.texto3 = Copy(f.extenso, 87, 43);
}

std::string FaixaExtenso(const std::string& Faixa) {
  return UpperCase(TiraCaracteresEspeciais(Faixa));
}

void MarcaDuplicataImpressa(double SequencialTituloReceber) {
  ExecutaSQL(kSqlMarcaDuplicataImpressa,
             {{"p_sequencial_titulo_receber", Variant(SequencialTituloReceber)}});
}

std::string DataPorExtenso(TDateTime Data) {
  const DateParts d = DecodificaDataHora(Data);
  return FormatDateTime("dd", Data) + " DE " + UpperCase(NomeMes(d.Month)) + " DE " +
         FormatDateTime("yyyy", Data);
}

std::string DataCurta(TQuery& q, const char* Coluna) {
  TField* campo = q.FieldByName(Coluna);
  return campo->IsNull() ? "" : DateToStr(campo->AsDateTime());
}

std::string VencimentoOuApresentacao(TQuery& q) {
  TField* vencimento = q.FieldByName("data_vencimento");
  return vencimento->Value() != q.FieldByName("data_emissao")->Value() ? vencimento->AsString()
                                                                       : "C/Apresen.";
}

ArquivoDuplicata::ArquivoDuplicata(TF_Nota_Faturada& f, std::string Caminho)
    : arquivo_(f.F), caminho_(std::move(Caminho)) {
  // The stream belongs to the form and outlives this object, so a run that raised midway can leave
  // it open. Opening an already open ofstream fails, hence the close first.
  if (arquivo_.is_open()) arquivo_.close();
  arquivo_.clear();
  // Binary mode keeps the CR LF that Linha writes as it is; in text mode Windows would expand the
  // LF again and give CR CR LF.
  arquivo_.open(caminho_, std::ios::binary | std::ios::trunc);
  if (!arquivo_) throw Exception("Não foi possível criar o arquivo " + caminho_);
}

void ArquivoDuplicata::Linha(const std::string& Texto) {
  arquivo_ << Utf8ToCp1252(Texto) << "\r\n";
  if (!arquivo_) throw Exception("Erro ao gravar o arquivo " + caminho_);
}

void ArquivoDuplicata::Bloco(const std::vector<std::pair<int, std::string>>& Linhas) {
  std::vector<std::string> bloco(36);
  bloco[0] = kInicioDuplicata;
  for (const auto& [numero, texto] : Linhas) bloco[static_cast<size_t>(numero - 1)] = texto;
  for (const std::string& l : bloco) Linha(l);
}

void ArquivoDuplicata::Envia() {
  Linha(kFimDuplicatas);
  // Closing flushes what is still buffered, so a write error may show only here; the test below
  // stops an incomplete file from going to the printer.
  arquivo_.close();
  if (!arquivo_) throw Exception("Erro ao gravar o arquivo " + caminho_);
  // The file stays in place (the next run overwrites it), so a print that
  // did not start can still be sent by hand.
  ImpressaoTexto::Envia(caminho_);
}

std::string LinhaTitulo(TQuery& q, int Margem, int AntesVencimento) {
  // With a Margem of 35 the note takes columns 36 to 41 and the amount starts at column 59. The
  // amount has no fixed width, so the title number follows 17 blanks after its last digit.
  return Espacos(Margem) + FormatFloat("000000", q.FieldByName("nota_saida")->AsFloat()) +
         Espacos(17) + FormatFloat("###,###,##0.00", q.FieldByName("valor")->AsFloat()) +
         Espacos(17) + q.FieldByName("numero_titulo")->AsString() + Espacos(AntesVencimento) +
         DataCurta(q, "data_vencimento");
}

void ImprimeDuplicatasEmArquivo(TF_Nota_Faturada& f, ArquivoDuplicata& Arquivo, TQuery& q,
                                bool Marca, const std::function<BlocoDuplicata()>& Bloco) {
  // The titles of the file are marked in one transaction: all of them or
  // none. A file that does not reach the printer keeps them marked, as it
  // stays to be sent again.
  NaTransacao(*DataModule_Library->Database1, [&] {
    for (; !q.Eof(); q.Next()) {
      ExtensoEmLinhas(f, q.FieldByName("valor")->AsFloat());
      // Bloco runs after the words are cut because the layouts read texto1 to texto3 and the
      // current row at the moment of the call.
      Arquivo.Bloco(Bloco());
      if (Marca) MarcaDuplicataImpressa(q.FieldByName("sequencial_titulo_receber")->AsFloat());
    }
  });
  // This runs even when q had no rows; the file then holds just the switch-off line.
  Arquivo.Envia();
}

}  // namespace vorta
