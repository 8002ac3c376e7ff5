#include "RunTimeError.h"

RunTimeError::RunTimeError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(Message().toStdString())
{
}

QString RunTimeError::Message() const
{
    return QString::number(m_number) + QLatin1Char(' ') + m_description;
}

RunTimeError RunTimeError::Overflow()
{
    return {ErrNo::Overflow, QStringLiteral("Overflow")};
}

RunTimeError RunTimeError::DivisionByZero()
{
    return {ErrNo::DivisionByZero, QStringLiteral("Division by zero")};
}

RunTimeError RunTimeError::FileNotFound(const QString& path)
{
    return {ErrNo::FileNotFound, QStringLiteral("File not found: ") + path};
}
